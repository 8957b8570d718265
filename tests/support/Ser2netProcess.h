#pragma once
// The real ser2net in front of a device (the simulated panel's pseudo-terminal), started on free
// loopback ports with a configuration written in the test's folder, and stopped at the end. Also
// a loopback port with nothing behind it, and a listener that never answers.

#include <cstdint>
#include <filesystem>
#include <string>

#include <sys/types.h>

namespace kvt::test {

// A loopback TCP port that nothing listens on at the moment it is returned.
uint16_t freeLoopbackPort();

// A key and its self-signed certificate for 127.0.0.1, made with openssl in `folder`.
struct TlsFiles {
    std::filesystem::path key;
    std::filesystem::path certificate;
    std::string fingerprint; // SHA-256, "AB:CD:..."
};
TlsFiles makeSelfSignedCertificate(const std::filesystem::path& folder, const std::string& name);

class Ser2netProcess {
public:
    // Serves `device` raw on rawPort() and as telnet with COM-port control on telnetPort(); with
    // `tls`, the same inside TLS on tlsRawPort() and tlsTelnetPort().
    Ser2netProcess(const std::filesystem::path& folder, const std::filesystem::path& device,
                   const TlsFiles* tls = nullptr);
    ~Ser2netProcess();
    Ser2netProcess(const Ser2netProcess&) = delete;
    Ser2netProcess& operator=(const Ser2netProcess&) = delete;

    bool ready() const { return ready_; }
    uint16_t rawPort() const { return rawPort_; }
    uint16_t telnetPort() const { return telnetPort_; }
    uint16_t tlsRawPort() const { return tlsRawPort_; }
    uint16_t tlsTelnetPort() const { return tlsTelnetPort_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
    uint16_t rawPort_ = 0;
    uint16_t telnetPort_ = 0;
    uint16_t tlsRawPort_ = 0;
    uint16_t tlsTelnetPort_ = 0;
};

// A socket that listens on loopback with its queue full, so that a connection to it gets no
// answer at all.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    uint16_t port() const { return port_; }

private:
    int listener_ = -1;
    int filler_ = -1;
    uint16_t port_ = 0;
};

// A plain TCP client holding a connection open (a technician already on the converter).
class LoopbackClient {
public:
    explicit LoopbackClient(uint16_t port);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;
    bool connected() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace kvt::test
