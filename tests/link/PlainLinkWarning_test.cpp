// A link without TLS to a public address is told once per address; local and private ones never.

#include "link/PlainLinkWarning.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

TEST(PlainLinkWarning, LocalAndPrivateAddressesAreToldApartFromPublicOnesAndNames)
{
    struct Case {
        const char* host;
        bool privateOrLocal;
    };
    // Values on both sides of a limit pin the ranges: 172.31 is private and 172.32 is not, 100.64
    // is and 100.128 is not. Three or five parts, or a part of 256, do not make an IPv4 address.
    // The group in fd::1 is 0x00fd, so it lies outside the range that fd12 belongs to. A mapped
    // address is judged by the IPv4 address inside it, and a name that merely begins like a
    // private address stays a name.
    const Case cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"10.1.2.3", true},
        {"172.16.0.1", true},
        {"172.31.255.255", true},
        {"172.32.0.1", false},
        {"192.168.1.20", true},
        {"192.169.0.1", false},
        {"169.254.10.1", true},
        {"100.64.0.1", true},
        {"100.128.0.1", false},
        {"8.8.8.8", false},
        {"1.2.3", false},
        {"1.2.3.4.5", false},
        {"256.1.1.1", false},
        {"::1", true},
        {"fd12:3456::1", true},
        {"fc00::1", true},
        {"fe80::1", true},
        {"FE80::abcd", true},
        {"fd::1", false},
        {"2001:db8::1", false},
        {"::ffff:10.0.0.1", true},
        {"::ffff:8.8.8.8", false},
        {"converter.example.com", false},
        {"10.0.0.1.example.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLocalOrPrivateHost(c.host), c.privateOrLocal) << c.host;
}

TEST(PlainLinkWarning, ToldOncePerAddressAndNeverForTlsOrAPrivateAddress)
{
    MemorySettingsStore store;
    const LinkUrl publicRaw{NetworkProtocol::RawTcp, false, "203.0.113.5", 4001};
    // Asking also records the address in the store, so the same question gets a different answer
    // the second time.
    EXPECT_TRUE(mustTellPlainLink(publicRaw, store));
    EXPECT_FALSE(mustTellPlainLink(publicRaw, store));
    // The same converter through telnet is the same address; another port is another.
    EXPECT_FALSE(mustTellPlainLink({NetworkProtocol::Rfc2217, false, "203.0.113.5", 4001}, store));
    EXPECT_TRUE(mustTellPlainLink({NetworkProtocol::RawTcp, false, "203.0.113.5", 4002}, store));

    // A host not used above, so the refusal comes from the TLS flag and not from an address
    // already recorded.
    EXPECT_FALSE(mustTellPlainLink({NetworkProtocol::RawTcp, true, "203.0.113.9", 4001}, store));
    EXPECT_FALSE(mustTellPlainLink({NetworkProtocol::RawTcp, false, "192.168.0.9", 4001}, store));
    EXPECT_FALSE(mustTellPlainLink({NetworkProtocol::RawTcp, false, "127.0.0.1", 4001}, store));
}

} // namespace
} // namespace kvt
