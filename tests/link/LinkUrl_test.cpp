// Network link addresses: the four kinds, IPv6 in brackets, and what is wrong with a bad one.

#include "link/LinkUrl.h"
#include "link/RecentLinkUrls.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kvt {
namespace {

TEST(LinkUrl, GoodAddressesParseAndFormatBack)
{
    const struct {
        const char* text;
        // The fields are the protocol, whether TLS is used, the host and the port. An IPv6 host is
        // held without its brackets.
        LinkUrl url;
        // The formatted text can differ from the input: a single trailing slash is accepted but
        // not written back, while the brackets around an IPv6 host are put back.
        const char* formatted;
    } cases[] = {
        {"tcp://127.0.0.1:4001", {NetworkProtocol::RawTcp, false, "127.0.0.1", 4001}, "tcp://127.0.0.1:4001"},
        {"rfc2217://converter.local:2217",
         {NetworkProtocol::Rfc2217, false, "converter.local", 2217},
         "rfc2217://converter.local:2217"},
        {"tls+tcp://site-7:1", {NetworkProtocol::RawTcp, true, "site-7", 1}, "tls+tcp://site-7:1"},
        {"tls+rfc2217://[::1]:65535", {NetworkProtocol::Rfc2217, true, "::1", 65535}, "tls+rfc2217://[::1]:65535"},
        {"tcp://[fe80::1:2]:4001/", {NetworkProtocol::RawTcp, false, "fe80::1:2", 4001}, "tcp://[fe80::1:2]:4001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The ASSERT that follows ends the test on a failed parse, because the optional is
        // dereferenced after it.
        const LinkUrlParse parsed = parseLinkUrl(c.text);
        ASSERT_TRUE(parsed.url.has_value()) << parsed.error;
        EXPECT_EQ(*parsed.url, c.url);
        EXPECT_EQ(formatLinkUrl(*parsed.url), c.formatted);
    }
}

TEST(LinkUrl, BadAddressesSayWhatIsWrong)
{
    // Schemes are compared with case, so TCP is as unknown as udp. Port 0 and 65536 lie just
    // outside the range on either side. In [::1]4001 the digits follow the bracket without a
    // colon, so the port counts as missing, not as malformed.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"/dev/ttyUSB0", "not a network address (tcp://HOST:PORT or rfc2217://HOST:PORT)"},
        {"udp://host:1", "unknown link type \"udp\" (tcp, rfc2217, tls+tcp or tls+rfc2217)"},
        {"TCP://host:1", "unknown link type \"TCP\" (tcp, rfc2217, tls+tcp or tls+rfc2217)"},
        {"tcp://:4001", "the host is missing"},
        {"tcp://host", "the port is missing (HOST:PORT)"},
        {"tcp://host:", "the port is missing (HOST:PORT)"},
        {"tcp://host:0", "the port must be a number from 1 to 65535"},
        {"tcp://host:65536", "the port must be a number from 1 to 65535"},
        {"tcp://host:40x1", "the port must be a number from 1 to 65535"},
        {"tcp://host:-1", "the port must be a number from 1 to 65535"},
        {"tcp://::1:4001", "an IPv6 address must stand in brackets: [ADDRESS]:PORT"},
        {"tcp://[::1:4001", "the IPv6 address has no closing bracket"},
        {"tcp://[host]:4001", "brackets hold an IPv6 address"},
        {"tcp://[::g]:4001", "\"::g\" is not an IPv6 address"},
        {"tcp://[::1]4001", "the port is missing (HOST:PORT)"},
        {"tcp://ho st:4001", "\"ho st\" is not a host name or address"},
        {"tcp://user@host:4001", "a link address is HOST:PORT, nothing more"},
        {"tcp://host:4001/path", "a link address is HOST:PORT, nothing more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const LinkUrlParse parsed = parseLinkUrl(c.text);
        EXPECT_FALSE(parsed.url.has_value());
        // The whole text is compared, so rewording a message in the parser means changing this
        // table too.
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(LinkUrl, OnlyTextWithASchemeIsTakenForAUrl)
{
    EXPECT_TRUE(looksLikeLinkUrl("tcp://host:1"));
    // An unknown scheme still counts as a URL. parseLinkUrl can then name the bad link type, where
    // otherwise the text would pass for a device name.
    EXPECT_TRUE(looksLikeLinkUrl("udp://host:1"));
    EXPECT_FALSE(looksLikeLinkUrl("/dev/ttyS0"));
    EXPECT_FALSE(looksLikeLinkUrl("COM3"));
    EXPECT_FALSE(looksLikeLinkUrl("./panel123"));
}

TEST(RecentLinkUrls, NewestFirstOnceEachAndNoMoreThanEight)
{
    MemorySettingsStore store;
    EXPECT_TRUE(readRecentLinkUrls(store).empty());
    // Nine addresses go in and eight stay, so the oldest, port 1, drops out and port 2 becomes the
    // last.
    for (int i = 1; i <= 9; ++i)
        rememberLinkUrl(store, "tcp://h:" + std::to_string(i));
    std::vector<std::string> urls = readRecentLinkUrls(store);
    ASSERT_EQ(urls.size(), 8u);
    EXPECT_EQ(urls.front(), "tcp://h:9");
    EXPECT_EQ(urls.back(), "tcp://h:2");

    // Port 5 is already listed, so it moves to the front and the order becomes 5, 9, 8, 7, 6, 4,
    // 3, 2. Nothing is pushed out, which is why port 2 is still last.
    rememberLinkUrl(store, "tcp://h:5");
    urls = readRecentLinkUrls(store);
    ASSERT_EQ(urls.size(), 8u);
    EXPECT_EQ(urls[0], "tcp://h:5");
    EXPECT_EQ(urls[1], "tcp://h:9");
    EXPECT_EQ(std::count(urls.begin(), urls.end(), "tcp://h:5"), 1);
    EXPECT_EQ(urls.back(), "tcp://h:2");
}

} // namespace
} // namespace kvt
