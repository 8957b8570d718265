#pragma once
#include "link/DialerSettings.h"
#include "link/ModemInfo.h"
#include "link/PortSettings.h"

namespace kvt {

// All link settings of the program, loaded once at start-up.
struct LinkSettings {
    PortSettings port;
    DialerSettings dialer;
    ModemInfo modem = defaultModemInfo();

    bool operator==(const LinkSettings&) const = default;
};

// Reads the Port key, then the Dialer key, then the Modem key. Nothing is written.
LinkSettings loadLinkSettings(const SettingsStore& store);

} // namespace kvt
