#pragma once
// Whether a converter's TLS certificate is trusted. It is checked against a CA file when one is
// given, or against a SHA-256 fingerprint given for this run; otherwise against the fingerprint
// the technician accepted for that address before (pinned in the settings store). A fingerprint
// seen for the first time is shown to the technician, who accepts it or not; a changed one is
// refused with both shown. There is no way through with a certificate nobody checked.

#include "link/NetworkFailure.h"
#include "util/SettingsStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kvt {

inline constexpr std::string_view kPinnedCertificatesKey = "Software\\Security\\Certificates";

// "AB:CD:...": upper-case hexadecimal pairs separated by colons.
std::string formatFingerprint(std::span<const uint8_t> digest);
// A SHA-256 fingerprint as a technician may type it (either case, with or without colons) in the
// form above; nothing when it is not 32 bytes of hexadecimal.
std::optional<std::string> normaliseFingerprint(std::string_view text);

// The fingerprints accepted for each address ("HOST:PORT"), in the settings store.
class CertificatePins {
public:
    explicit CertificatePins(SettingsStore& store) : store_(store) {}
    std::optional<std::string> pinned(const std::string& address) const;
    void pin(const std::string& address, const std::string& fingerprint);

private:
    SettingsStore& store_;
};

struct CertificateFacts {
    std::string address;
    std::string fingerprint; // as formatFingerprint writes it
    bool caFileGiven = false;
    bool caVerified = false; // the chain checks against the CA file and names the host
    std::string caError;
    std::optional<std::string> expectedFingerprint; // given for this run
};

// Asked when a fingerprint is seen for the first time: true when the technician accepts it.
using AcceptFingerprint = std::function<bool(const std::string& address, const std::string& fingerprint)>;

// Nothing when the certificate is trusted (a newly accepted fingerprint is pinned); else why not.
std::optional<NetworkFailureReport> judgeCertificate(const CertificateFacts& facts, CertificatePins& pins,
                                                     const AcceptFingerprint& ask);

} // namespace kvt
