#pragma once
// A link without TLS carries the panel's security code and programming as they are. The
// technician is told so once per converter address, before the first connection to it, unless the
// converter is on this machine or on a private network (where the traffic stays on the site's own
// wires or a VPN). What was told is kept beside the Port settings.

#include "link/LinkUrl.h"
#include "util/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace kvt {

inline constexpr std::string_view kPlainLinksToldKey = "Software\\Security\\Port\\PlainLinksTold";

// An address on this machine or a private network: "localhost", 127/8, 10/8, 172.16/12,
// 192.168/16, 169.254/16 and 100.64/10 (carrier-grade NAT, as VPNs hand out), ::1, fc00::/7 and
// fe80::/10, and IPv4 addresses mapped into IPv6. A name other than localhost is not known to be
// private without resolving it, so it counts as public.
bool isLocalOrPrivateHost(std::string_view host);

// True when the technician must be told now about this URL; the telling is then recorded, so
// the next call for the same address is false.
bool mustTellPlainLink(const LinkUrl& url, SettingsStore& store);

} // namespace kvt
