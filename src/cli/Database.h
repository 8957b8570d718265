#pragma once
// The customer database a command works on: `--db PATH`, by default kvt16i.cf in the data folder. When the file is
// missing it is created exactly as at the desktop program's first start (folders, "default",
// "preferences").

#include "cli/Arguments.h"
#include "cli/Context.h"
#include "database/CustomerDatabase.h"
#include "database/CustomerDatabaseOpener.h"
#include "logins/DefaultLogin.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kvt::cli {

inline constexpr const char* kDbOption = "--db";

std::filesystem::path databasePath(const Arguments& args, const Context& context);

// Opens (or creates) the database. What the opening had to mend (a damaged file kept aside, the
// backup restored) is told on the error stream; failures are CommandErrors. A command that talks
// to a panel holds the lock only for each operation; one that only works on the database holds it
// throughout.
std::unique_ptr<CustomerDatabase> openDatabase(const Arguments& args, Context& context,
                                               DatabaseLocking locking = DatabaseLocking::PerOperation);
// Tells on the error stream that the backup taken before this run's first change failed.
void reportBackupProblem(const CustomerDatabase& database, Context& context);

} // namespace kvt::cli
