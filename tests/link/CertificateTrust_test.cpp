// Trusting a converter's certificate: CA file, a fingerprint given for the run, or the technician's
// acceptance on first use, pinned per address in the settings store.

#include "link/CertificateTrust.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvt {
namespace {

// Thirty-two bytes, the size of a SHA-256 digest, in the form the comparisons rely on: upper-case
// hex pairs joined by colons. kOther has the same shape with the pairs counting down, so the two
// differ from the first digit on.
const std::string kSeen =
    "00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF";
const std::string kOther =
    "FF:EE:DD:CC:BB:AA:99:88:77:66:55:44:33:22:11:00:FF:EE:DD:CC:BB:AA:99:88:77:66:55:44:33:22:11:00";

TEST(CertificateTrust, FingerprintsAreWrittenAsHexPairs)
{
    std::vector<uint8_t> digest;
    // Two passes over 0 to 15 give 32 bytes; multiplying by 0x11 doubles the hex digit, so b = 10
    // becomes 0xAA and the text matches kSeen.
    for (int i = 0; i < 2; ++i)
        for (uint8_t b = 0; b < 16; ++b)
            digest.push_back(static_cast<uint8_t>(b * 0x11));
    EXPECT_EQ(formatFingerprint(digest), kSeen);

    EXPECT_EQ(normaliseFingerprint("00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF"), kSeen);
    EXPECT_EQ(normaliseFingerprint(kSeen), kSeen);
    // Input must hold exactly 32 hex pairs: two are too few, 33 are too many, and the G keeps the
    // length right but is no hex digit.
    EXPECT_EQ(normaliseFingerprint("00:11"), std::nullopt);
    EXPECT_EQ(normaliseFingerprint(kSeen + ":00"), std::nullopt);
    EXPECT_EQ(normaliseFingerprint("G" + kSeen.substr(1)), std::nullopt);
}

class Trust : public ::testing::Test {
protected:
    CertificateFacts facts() const
    {
        CertificateFacts f;
        f.address = "converter:4001";
        f.fingerprint = kSeen;
        return f;
    }
    // The question is logged before it is answered, so an empty asked proves that the verdict came
    // from the facts or the pins alone. An empty result means the certificate is trusted.
    std::optional<NetworkFailureReport> judge(const CertificateFacts& f, bool technicianAccepts)
    {
        return judgeCertificate(f, pins, [&](const std::string& address, const std::string& fingerprint) {
            asked.push_back(address + " " + fingerprint);
            return technicianAccepts;
        });
    }

    MemorySettingsStore store;
    CertificatePins pins{store};
    std::vector<std::string> asked;
};

TEST_F(Trust, FirstUseIsShownAcceptedAndPinned)
{
    EXPECT_EQ(judge(facts(), true), std::nullopt);
    EXPECT_EQ(asked, std::vector<std::string>{"converter:4001 " + kSeen});
    // Read from the store itself, not through pins, to fix the stored layout: the address is the
    // key and the fingerprint is the value.
    EXPECT_EQ(store.readText(kPinnedCertificatesKey, "converter:4001"), kSeen);
    // The next time it is known: nobody is asked.
    EXPECT_EQ(judge(facts(), false), std::nullopt);
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(Trust, AFingerprintNotAcceptedIsRefusedAndNotPinned)
{
    const auto refused = judge(facts(), false);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(networkFailureText(*refused),
              "converter:4001: the TLS certificate is unknown (SHA-256 " + kSeen + "); it was not accepted");
    EXPECT_EQ(pins.pinned("converter:4001"), std::nullopt);
}

TEST_F(Trust, AChangedCertificateIsRefusedWithBothFingerprints)
{
    pins.pin("converter:4001", kOther);
    // The technician would accept, yet a mismatch with the pin is refused without asking, so a
    // changed certificate cannot be waved through as if it were a first use.
    const auto refused = judge(facts(), true);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(networkFailureText(*refused), "converter:4001: the TLS certificate has changed: accepted was " + kOther +
                                                ", offered is " + kSeen + "; the connection was refused");
    EXPECT_EQ(pins.pinned("converter:4001"), kOther); // the pin stays
    // Pins are per address.
    CertificateFacts elsewhere = facts();
    // Same host and fingerprint, other port: the pin for 4001 does not apply, so this is a first
    // use and the acceptance counts.
    elsewhere.address = "converter:4002";
    EXPECT_EQ(judge(elsewhere, true), std::nullopt);
}

TEST_F(Trust, ACaFileOrAGivenFingerprintDecidesAlone)
{
    const struct {
        const char* what;
        bool caFile;
        bool caVerified;
        std::optional<std::string> expected;
        std::optional<NetworkFailure> failure;
    } cases[] = {
        {"verified by the CA file", true, true, std::nullopt, std::nullopt},
        {"not verified by the CA file", true, false, std::nullopt, NetworkFailure::CertificateNotTrusted},
        {"given fingerprint, other case", false, false,
         "00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff", std::nullopt},
        {"given fingerprint differs", false, false, kOther, NetworkFailure::CertificateChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CertificateFacts f = facts();
        f.caFileGiven = c.caFile;
        f.caVerified = c.caVerified;
        f.caError = "self-signed certificate";
        f.expectedFingerprint = c.expected;
        // Acceptance is offered in each row, so a refusal shows that the technician does not
        // overrule the CA result or the given fingerprint.
        const auto verdict = judge(f, true);
        EXPECT_EQ(verdict.has_value(), c.failure.has_value());
        // EXPECT_EQ lets the test go on after a mismatch, so both optionals are checked before
        // they are dereferenced.
        if (verdict && c.failure) {
            EXPECT_EQ(verdict->kind, *c.failure);
        }
        EXPECT_TRUE(asked.empty());
        // Trust from these two sources is not written to the pins. The rows share one fixture, so
        // a pin left by one would also show in the next.
        EXPECT_EQ(pins.pinned("converter:4001"), std::nullopt);
    }
}

TEST(NetworkFailureText, NamesTheAddressAndTheCause)
{
    const struct {
        NetworkFailureReport report;
        const char* text;
    } cases[] = {
        {{NetworkFailure::NameNotResolved, "nohost:4001", "Host not found", {}, {}, 0},
         "nohost:4001: the name does not resolve (Host not found)"},
        {{NetworkFailure::Refused, "127.0.0.1:9", {}, {}, {}, 0},
         "127.0.0.1:9: the connection was refused (nothing listens on that port)"},
        {{NetworkFailure::TimedOut, "[::1]:4001", {}, {}, {}, 5}, "[::1]:4001: no answer within 5 seconds"},
        {{NetworkFailure::ClosedAtOnce, "h:1", {}, {}, {}, 0}, "h:1: the converter closed the connection at once"},
        {{NetworkFailure::PortInUse, "h:1", {}, {}, {}, 0}, "h:1: the converter says another client holds the port"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(networkFailureText(c.report), c.text);
    }
}

TEST(NetworkFailureText, RecognisesABusyGreeting)
{
    EXPECT_TRUE(saysPortInUse("Port already in use\r\n"));
    EXPECT_TRUE(saysPortInUse("PORT BUSY"));
    // These two bytes open a panel frame, so real traffic must not be taken for a refusal.
    EXPECT_FALSE(saysPortInUse("\x1b\xa6"));
}

} // namespace
} // namespace kvt
