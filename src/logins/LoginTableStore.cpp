/*
 * Reads the login table from the customer database, and when the entry cannot be read or decoded,
 * builds the default table, saves it and reports why. Both functions select the root folder first,
 * so they do not depend on where the caller left the database.
 */
#include "logins/LoginTableStore.h"

#include "database/ECompoundFileError.h"
#include "logins/DefaultLoginTable.h"
#include "logins/LoginTableFormat.h"
#include "util/FormatError.h"

namespace kvt {

LoadedLoginTable loadLoginTable(CustomerDatabase& database, const VersionInformation& version,
                                const DefaultLogin& defaultLogin)
{
    LoadedLoginTable loaded;
    database.setCurrentDirectory(CustomerDatabase::kRootPath);
    try {
        loaded.table = decodeLoginTable(database.openFile(CustomerDatabase::kPreferencesEntry));
        return loaded;
    } catch (const ECompoundFileError& error) {
        loaded.problem = error.what();
    } catch (const FormatError& error) {
        loaded.problem = error.what();
    }
    loaded.table = defaultLoginTable(version, defaultLogin);
    loaded.rebuilt = true;
    // Stands outside the try block, so a failed write reaches the caller instead of ending up in
    // the problem text.
    saveLoginTable(database, loaded.table);
    return loaded;
}

void saveLoginTable(CustomerDatabase& database, const LoginTable& table)
{
    database.setCurrentDirectory(CustomerDatabase::kRootPath);
    database.replaceFile(CustomerDatabase::kPreferencesEntry, encodeLoginTable(table));
}

} // namespace kvt
