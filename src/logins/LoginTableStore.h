#pragma once
// The login table in the customer database's root entry "preferences". It is read once at
// start-up; a missing, unreadable or damaged entry is replaced by the default table, which is
// saved at once. It is written back after every change.

#include "database/CustomerDatabase.h"
#include "logins/DefaultLogin.h"
#include "logins/LoginTable.h"
#include "util/VersionInformation.h"

#include <string>

namespace kvt {

struct LoadedLoginTable {
    LoginTable table;
    bool rebuilt = false; // the default table took the place of what was stored
    std::string problem;  // why the stored table was not used
};

// Moves the database's current folder to the root. Failures of the file itself (no access, the
// database busy) are thrown.
LoadedLoginTable loadLoginTable(CustomerDatabase& database, const VersionInformation& version,
                                const DefaultLogin& defaultLogin);
// Moves the database's current folder to the root; replaces "preferences".
void saveLoginTable(CustomerDatabase& database, const LoginTable& table);

} // namespace kvt
