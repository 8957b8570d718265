#pragma once
// Why a network link could not be opened or was lost, and the message that names the converter's
// address and the cause. The texts are one table, so that the command line and the windows say
// the same.

#include <cstdint>
#include <string>

namespace kvt {

enum class NetworkFailure : uint8_t {
    NameNotResolved,
    Refused,
    TimedOut,
    ClosedAtOnce,
    PortInUse,
    NoComPortControl,
    CertificateUnknown,
    CertificateChanged,
    CertificateNotTrusted,
    TlsFailed,
    Lost,
    Other,
};

struct NetworkFailureReport {
    NetworkFailure kind = NetworkFailure::Other;
    std::string address;     // "HOST:PORT"
    std::string detail;      // the system's own words, where the cause has them
    std::string fingerprint; // the certificate's, as seen
    std::string pinned;      // the one accepted before
    int32_t seconds = 0;     // the time limit
};

std::string networkFailureText(const NetworkFailureReport& report);

// ser2net and most device servers greet a second client with such a line before closing.
bool saysPortInUse(const std::string& greeting);

} // namespace kvt
