#pragma once
// The customer database a command works on: `--db PATH`, by default kvt16i.cf in the data folder. When the file is
// missing it is created exactly as at the desktop program's first start (folders, "default",
// "preferences").

#include "cli/Arguments.h"
#include "cli/Context.h"
#include "database/CustomerDatabase.h"
#include "logins/DefaultLogin.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kvt::cli {

inline constexpr const char* kDbOption = "--db";

std::filesystem::path databasePath(const Arguments& args, const Context& context);

// Opens (or creates) the database. What the opening had to mend (a damaged file kept aside, the
// backup restored) is told on the error stream; failures are CommandErrors.
std::unique_ptr<CustomerDatabase> openDatabase(const Arguments& args, Context& context);

} // namespace kvt::cli
