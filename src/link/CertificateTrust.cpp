/*
 * Decides whether a server's certificate is accepted, and stores and compares fingerprints. The
 * first ground that applies settles the matter: a CA file, then an expected fingerprint, then a
 * stored pin, and only without these the user's answer. An empty result means accepted; otherwise
 * the report says why not. Fingerprints are compared as text, so they must be in one form:
 * upper-case hex pairs joined by colons.
 */
#include "link/CertificateTrust.h"

#include <cctype>

namespace kvt {
namespace {

constexpr size_t kDigestBytes = 32;

NetworkFailureReport report(NetworkFailure kind, const CertificateFacts& facts)
{
    NetworkFailureReport r;
    r.kind = kind;
    r.address = facts.address;
    r.fingerprint = facts.fingerprint;
    return r;
}

} // namespace

// Bytes 0x0A and 0xFF give "0A:FF"; an empty digest gives an empty string.
std::string formatFingerprint(std::span<const uint8_t> digest)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : digest) {
        if (!text.empty())
            text += ':';
        text += kHex[b >> 4];
        text += kHex[b & 0x0F];
    }
    return text;
}

// Takes either letter case, with colons anywhere or none, and returns 32 pairs. Any other
// character, a space included, or a digit count other than 64 gives nullopt.
std::optional<std::string> normaliseFingerprint(std::string_view text)
{
    std::string hex;
    for (char c : text) {
        if (c == ':')
            continue;
        // The cast matters: passing a negative char to the cctype functions is undefined.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        hex += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (hex.size() != kDigestBytes * 2)
        return std::nullopt;
    std::string pairs;
    for (size_t i = 0; i < hex.size(); i += 2) {
        if (!pairs.empty())
            pairs += ':';
        pairs += hex.substr(i, 2);
    }
    return pairs;
}

// Stored text that does not normalise counts as no pin.
std::optional<std::string> CertificatePins::pinned(const std::string& address) const
{
    auto stored = store_.readText(kPinnedCertificatesKey, address);
    if (!stored)
        return std::nullopt;
    return normaliseFingerprint(*stored);
}

void CertificatePins::pin(const std::string& address, const std::string& fingerprint)
{
    store_.writeText(kPinnedCertificatesKey, address, fingerprint);
}

std::optional<NetworkFailureReport> judgeCertificate(const CertificateFacts& facts, CertificatePins& pins,
                                                     const AcceptFingerprint& ask)
{
    // With a CA file its verdict is final; neither fingerprints nor the user are consulted.
    if (facts.caFileGiven) {
        if (facts.caVerified)
            return std::nullopt;
        NetworkFailureReport r = report(NetworkFailure::CertificateNotTrusted, facts);
        r.detail = facts.caError;
        return r;
    }
    if (facts.expectedFingerprint) {
        // A malformed expected value normalises to nullopt, which equals no fingerprint, so it is
        // refused and reported as it was typed.
        if (normaliseFingerprint(*facts.expectedFingerprint) == facts.fingerprint)
            return std::nullopt;
        NetworkFailureReport r = report(NetworkFailure::CertificateChanged, facts);
        r.pinned = normaliseFingerprint(*facts.expectedFingerprint).value_or(*facts.expectedFingerprint);
        return r;
    }
    // A mismatch with the pin is reported without asking, and the old pin stays.
    if (const auto known = pins.pinned(facts.address)) {
        if (*known == facts.fingerprint)
            return std::nullopt;
        NetworkFailureReport r = report(NetworkFailure::CertificateChanged, facts);
        r.pinned = *known;
        return r;
    }
    // With no callback an unknown certificate is refused. Pinning after a yes lets the next
    // connection match without a question.
    if (ask && ask(facts.address, facts.fingerprint)) {
        pins.pin(facts.address, facts.fingerprint);
        return std::nullopt;
    }
    return report(NetworkFailure::CertificateUnknown, facts);
}

} // namespace kvt
