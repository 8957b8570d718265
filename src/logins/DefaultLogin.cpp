/*
 * Starts from the built-in name and password and lets each non-empty stored setting replace its
 * own half, independently of the other.
 */
#include "logins/DefaultLogin.h"

namespace kvt {

DefaultLogin DefaultLogin::read(const SettingsStore& store)
{
    DefaultLogin login;
    if (auto name = store.readText(kSettingsKey, kNameValue); name && !name->empty())
        login.name = *name;
    if (auto password = store.readText(kSettingsKey, kPasswordValue); password && !password->empty())
        login.password = *password;
    return login;
}

} // namespace kvt
