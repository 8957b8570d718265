#pragma once
// A network link to an IP-to-serial converter, written as a URL: `tcp://HOST:PORT` (raw bytes),
// `rfc2217://HOST:PORT` (telnet with COM-port control), each with `tls+` in front for an encrypted
// link. An IPv6 address stands in brackets: `tcp://[::1]:4001`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvt {

enum class NetworkProtocol : uint8_t {
    RawTcp,  // the converter passes bytes through; it has no line settings and no modem lines
    Rfc2217, // telnet; speed, framing, DTR/RTS and carrier detect travel as COM-port options
};

struct LinkUrl {
    NetworkProtocol protocol = NetworkProtocol::RawTcp;
    bool tls = false;
    std::string host; // without brackets
    uint16_t port = 0;

    bool operator==(const LinkUrl&) const = default;
};

struct LinkUrlParse {
    std::optional<LinkUrl> url;
    std::string error; // why the text is not a link URL, when url is empty
};

// Whether the text is meant as a URL (it names a scheme) rather than a device.
bool looksLikeLinkUrl(std::string_view text);

LinkUrlParse parseLinkUrl(std::string_view text);

// The URL again, IPv6 addresses in brackets.
std::string formatLinkUrl(const LinkUrl& url);

// "HOST:PORT" ("[::1]:4001"), as messages and the fingerprint store name the converter.
std::string linkAddress(const LinkUrl& url);

} // namespace kvt
