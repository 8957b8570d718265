#pragma once
// The login that commands marked [login: rights] require: `--login NAME`, the password from the
// environment variable KVT16_PASSWORD or, when that is unset and standard input is a terminal,
// asked there without echo. The name and password are checked against the database's login table
// exactly as at the desktop program's login prompt; the command is refused (exit 1) unless the
// operator holds the rights required.

#include "cli/Arguments.h"
#include "cli/Context.h"
#include "database/CustomerDatabase.h"
#include "logins/OperatorLogin.h"
#include "logins/RightsRequirement.h"

namespace kvt::cli {

inline constexpr const char* kLoginOption = "--login";
inline constexpr const char* kPasswordVariable = "KVT16_PASSWORD";

// A command's spec with the options every login command takes: --login and --db.
Arguments::Spec withLoginOptions(Arguments::Spec spec);

// Checks the login against an open database; returns the operator's record.
OperatorLogin requireLogin(const Arguments& args, Context& context, CustomerDatabase& database,
                           const RightsRequirement& rights);
// The same, opening the database named by --db (created as at first start when missing).
OperatorLogin requireLogin(const Arguments& args, Context& context, const RightsRequirement& rights);

} // namespace kvt::cli
