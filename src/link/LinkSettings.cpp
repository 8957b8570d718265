/*
 * Fills one settings object from the store by running three key readers.
 */
#include "link/LinkSettings.h"

namespace kvt {

LinkSettings loadLinkSettings(const SettingsStore& store)
{
    LinkSettings s;
    s.port = readPortKey(store);
    s.dialer = readDialerKey(store);
    s.modem = readModemKey(store);
    return s;
}

} // namespace kvt
