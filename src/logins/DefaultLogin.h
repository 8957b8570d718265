#pragma once
// The login of the table that is built when the customer database holds none: a setting (under
// "Software\Security\Logins", values "DefaultName" and "DefaultPassword") whose default is the
// documented first login, so that an installation can choose its own.

#include "util/SettingsStore.h"

#include <string>

namespace kvt {

struct DefaultLogin {
    static constexpr const char* kSettingsKey = "Software\\Security\\Logins";
    static constexpr const char* kNameValue = "DefaultName";
    static constexpr const char* kPasswordValue = "DefaultPassword";

    std::string name = "VIZUZ";
    std::string password = "DUSK";

    // Missing or empty values keep their defaults.
    static DefaultLogin read(const SettingsStore& store);
};

} // namespace kvt
