/*
 * Turns link URL text into a LinkUrl and back. Parsing cuts the text from left to right into
 * scheme, host and port, and the first part that does not fit ends it with a reason for the user
 * and no URL. Both directions use the same scheme table, so a scheme that parses is also written
 * back under the same name. Nothing is resolved or connected here; only the form of the text is
 * judged.
 */
#include "link/LinkUrl.h"

#include <array>
#include <charconv>

namespace kvt {
namespace {

struct Scheme {
    std::string_view name;
    NetworkProtocol protocol;
    bool tls;
};

// One row for each pairing of protocol and tls, which is why formatLinkUrl finds a name for both
// protocols with and without TLS.
constexpr std::array<Scheme, 4> kSchemes = {{
    {"tcp", NetworkProtocol::RawTcp, false},
    {"rfc2217", NetworkProtocol::Rfc2217, false},
    {"tls+tcp", NetworkProtocol::RawTcp, true},
    {"tls+rfc2217", NetworkProtocol::Rfc2217, true},
}};

constexpr std::string_view kSeparator = "://";

LinkUrlParse failure(std::string reason) { return {std::nullopt, std::move(reason)}; }

bool isHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

// The dot admits an address with an IPv4 tail; a zone suffix such as %eth0 is refused for its
// percent sign.
bool isIpv6Character(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

std::optional<uint16_t> portNumber(std::string_view digits)
{
    // Five digits at most keep the value at 99999 or below, far inside uint32_t. Leading zeros
    // count as digits: "04001" gives 4001, "004001" is refused.
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit and still reports success, so "80x"
    // is caught only by comparing end.
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

} // namespace

bool looksLikeLinkUrl(std::string_view text) { return text.find(kSeparator) != std::string_view::npos; }

LinkUrlParse parseLinkUrl(std::string_view text)
{
    const size_t separator = text.find(kSeparator);
    if (separator == std::string_view::npos)
        return failure("not a network address (tcp://HOST:PORT or rfc2217://HOST:PORT)");
    const std::string_view schemeName = text.substr(0, separator);
    const Scheme* scheme = nullptr;
    for (const Scheme& s : kSchemes) {
        // The comparison is exact, so "TCP" in capitals is an unknown link type.
        if (s.name == schemeName)
            scheme = &s;
    }
    if (scheme == nullptr)
        return failure("unknown link type \"" + std::string(schemeName) + "\" (tcp, rfc2217, tls+tcp or tls+rfc2217)");

    std::string_view rest = text.substr(separator + kSeparator.size());
    // One closing slash is forgiven; a second one stays in rest and is refused by the next test.
    if (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);
    if (rest.find('/') != std::string_view::npos || rest.find('?') != std::string_view::npos ||
        rest.find('@') != std::string_view::npos)
        return failure("a link address is HOST:PORT, nothing more");

    std::string_view host;
    std::string_view afterHost;
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string_view::npos)
            return failure("the IPv6 address has no closing bracket");
        host = rest.substr(1, close - 1);
        afterHost = rest.substr(close + 1);
        if (host.empty() || host.find(':') == std::string_view::npos)
            return failure("brackets hold an IPv6 address");
        for (char c : host) {
            if (!isIpv6Character(c))
                return failure("\"" + std::string(host) + "\" is not an IPv6 address");
        }
    } else {
        // Without a colon, substr(0, npos) takes the whole rest as host and afterHost stays empty,
        // which is reported below as a missing port.
        const size_t colon = rest.find(':');
        host = rest.substr(0, colon);
        afterHost = colon == std::string_view::npos ? std::string_view() : rest.substr(colon);
        // Tested before the host, so that "::1:4001", whose host part would be empty, gets the
        // advice about brackets and not "the host is missing".
        if (afterHost.size() > 1 && afterHost.substr(1).find(':') != std::string_view::npos)
            return failure("an IPv6 address must stand in brackets: [ADDRESS]:PORT");
        for (char c : host) {
            if (!isHostCharacter(c))
                return failure("\"" + std::string(host) + "\" is not a host name or address");
        }
    }
    if (host.empty())
        return failure("the host is missing");
    // Serves both forms: "[::1]" leaves nothing after the host, "[::1]4001" lacks the colon, and
    // "host:" has a colon with no digits.
    if (afterHost.empty() || afterHost.front() != ':' || afterHost.size() == 1)
        return failure("the port is missing (HOST:PORT)");
    const auto port = portNumber(afterHost.substr(1));
    if (!port)
        return failure("the port must be a number from 1 to 65535");
    return {LinkUrl{scheme->protocol, scheme->tls, std::string(host), *port}, {}};
}

std::string linkAddress(const LinkUrl& url)
{
    // parseLinkUrl lets a colon into a host only from the bracketed form, so a colon marks an IPv6
    // address whose brackets must be put back.
    const bool ipv6 = url.host.find(':') != std::string::npos;
    return (ipv6 ? "[" + url.host + "]" : url.host) + ":" + std::to_string(url.port);
}

std::string formatLinkUrl(const LinkUrl& url)
{
    std::string scheme;
    for (const Scheme& s : kSchemes) {
        if (s.protocol == url.protocol && s.tls == url.tls)
            scheme = s.name;
    }
    return scheme + std::string(kSeparator) + linkAddress(url);
}

} // namespace kvt
