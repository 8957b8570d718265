#pragma once
// The table built when "preferences" cannot be read: the program's company and product names as
// headings (cut to 100 characters) and one login, the default login, holding every right but 24.

#include "logins/DefaultLogin.h"
#include "logins/LoginTable.h"
#include "util/VersionInformation.h"

namespace kvt {

LoginTable defaultLoginTable(const VersionInformation& version, const DefaultLogin& login);

} // namespace kvt
