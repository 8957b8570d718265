/*
 * Decides whether a link URL calls for the plain-link warning. mustTellPlainLink first rules out
 * TLS and local or private hosts, then looks the address up in the store and records it. The host
 * test works on the text alone, with no name lookup: "localhost", then dotted IPv4, then anything
 * with a colon as IPv6.
 */
#include "link/PlainLinkWarning.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace kvt {
namespace {

std::optional<std::array<int, 4>> ipv4Parts(std::string_view text)
{
    std::array<int, 4> parts{};
    for (size_t i = 0; i < parts.size(); ++i) {
        // The last part takes all the text that is left, so "1.2.3.4.5" ends with "4.5", where the
        // number stops at the dot and the whole is refused.
        const size_t end = i + 1 < parts.size() ? text.find('.') : text.size();
        if (end == std::string_view::npos || end == 0 || end > 3)
            return std::nullopt;
        const std::string_view digits = text.substr(0, end);
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parts[i]);
        if (ec != std::errc{} || ptr != digits.data() + digits.size() || parts[i] > 255)
            return std::nullopt;
        // No dot follows the last part, so end + 1 would pass the end of the text, which
        // remove_prefix does not allow.
        text.remove_prefix(std::min(text.size(), end + 1));
    }
    return parts;
}

bool isPrivateIpv4(const std::array<int, 4>& a)
{
    return a[0] == 127 || a[0] == 10 || (a[0] == 172 && a[1] >= 16 && a[1] <= 31) || (a[0] == 192 && a[1] == 168) ||
           (a[0] == 169 && a[1] == 254) || (a[0] == 100 && a[1] >= 64 && a[1] <= 127);
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isPrivateIpv6(std::string_view host)
{
    const std::string text = lowered(host);
    if (text == "::1")
        return true;
    if (const size_t lastColon = text.rfind(':'); text.starts_with("::ffff:") && lastColon != std::string::npos)
        if (const auto mapped = ipv4Parts(std::string_view(text).substr(lastColon + 1)))
            return isPrivateIpv4(*mapped);
    const std::string_view first = std::string_view(text).substr(0, text.find(':'));
    // An address that starts with "::" has an empty first group and lies in neither private range.
    if (first.empty() || first.size() > 4)
        return false;
    unsigned value = 0;
    const auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), value, 16);
    if (ec != std::errc{} || ptr != first.data() + first.size())
        return false;
    // The first group's leading zeros may be left out: "fd" is 0x00fd, not private.
    return (value & 0xfe00) == 0xfc00 || (value & 0xffc0) == 0xfe80;
}

} // namespace

bool isLocalOrPrivateHost(std::string_view host)
{
    if (lowered(host) == "localhost")
        return true;
    if (const auto parts = ipv4Parts(host))
        return isPrivateIpv4(*parts);
    if (host.find(':') != std::string_view::npos)
        return isPrivateIpv6(host);
    return false;
}

bool mustTellPlainLink(const LinkUrl& url, SettingsStore& store)
{
    if (url.tls || isLocalOrPrivateHost(url.host))
        return false;
    const std::string address = linkAddress(url);
    if (store.readInteger(kPlainLinksToldKey, address).value_or(0) != 0)
        return false;
    // Recorded before the caller has shown anything, so a caller that gets true has to show the
    // warning.
    store.writeInteger(kPlainLinksToldKey, address, 1);
    return true;
}

} // namespace kvt
