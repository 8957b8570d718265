/*
 * Builds a one-login table in memory from the version information and the default login; storing
 * it is left to the caller.
 */
#include "logins/DefaultLoginTable.h"

#include "util/Crc16.h"

namespace kvt {

LoginTable defaultLoginTable(const VersionInformation& version, const DefaultLogin& login)
{
    LoginTable table;
    table.companyName = version.companyName.substr(0, OperatorLogin::kNameMax);
    table.productName = version.productName.substr(0, OperatorLogin::kNameMax);
    OperatorLogin first;
    first.name = login.name.substr(0, OperatorLogin::kNameMax);
    first.passwordHash = Crc16Text(login.password);
    first.Rights.fill(1);
    // Has to follow the fill, which has just set this flag to 1 too.
    first.Rights[indexOf(Right::AlternateRealtimeFormat)] = 0;
    table.append(std::move(first));
    return table;
}

} // namespace kvt
