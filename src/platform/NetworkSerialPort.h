#pragma once
#include "link/CertificateTrust.h"
#include "link/LinkUrl.h"
#include "link/NetworkFailure.h"
#include "link/SerialPort.h"
#include "link/TelnetClient.h"

#include <QByteArray>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class QTcpSocket;

namespace kvt {

// The link's port reached through an IP-to-serial converter, named by a link URL (see LinkUrl.h),
// on QTcpSocket / QSslSocket. Raw TCP passes bytes through, has no line settings and counts as
// carrier present. RFC 2217 sets the speed, 8 data bits, no parity, 1 stop bit, DTR and RTS as a
// local port is set, and takes carrier detect from the converter's modem-state notifications.
//
// open() waits in a local event loop, for at most the time limit, until the connection stands
// (TLS: the certificate checked; RFC 2217: the speed confirmed) or fails; afterwards everything
// arrives through the program's event loop as with a serial port.
class NetworkSerialPort : public SerialPort {
public:
    struct Options {
        std::chrono::milliseconds timeLimit{5000};
        // A converter that turns a raw client away says so, or closes, within this time. An end
        // within it is reported as the refusal. open() waits it out only when `awaitRefusal` is
        // set (a check that must give a verdict on it); a link does not pay it on every connection.
        std::chrono::milliseconds refusalWindow{300};
        bool awaitRefusal = false;
        std::string caFile;                             // TLS: check the certificate against it
        std::optional<std::string> expectedFingerprint; // TLS: or against this SHA-256
        SettingsStore* pins = nullptr;                  // TLS: fingerprints accepted before
        AcceptFingerprint acceptFingerprint;            // TLS: asks about a new fingerprint
    };

    NetworkSerialPort();
    explicit NetworkSerialPort(Options options);
    ~NetworkSerialPort() override;
    NetworkSerialPort(const NetworkSerialPort&) = delete;
    NetworkSerialPort& operator=(const NetworkSerialPort&) = delete;

    Options& options() { return options_; }

    // `portName` is the link URL. The reason, when it fails, names the address and the cause.
    std::optional<std::string> open(const std::string& portName, int32_t baud) override;
    void close() override;
    bool isOpen() const override;
    void write(std::span<const uint8_t> bytes) override;
    bool carrierDetect() override;
    void setReceiveHandler(ReceiveHandler handler) override { handler_ = std::move(handler); }
    void setLostHandler(LostHandler handler) override { lostHandler_ = std::move(handler); }
    void setDataTerminalReady(bool on) override;
    std::optional<std::string> lostReason() const override;

    // Why the last open failed or the connection ended; nothing while it stands.
    const std::optional<NetworkFailureReport>& failure() const { return failure_; }

private:
    enum class Phase { Closed, Connecting, Negotiating, Open };

    std::optional<NetworkFailureReport> connectSocket(const LinkUrl& url);
    std::optional<NetworkFailureReport> checkCertificate();
    std::optional<NetworkFailureReport> negotiate(int32_t baud);
    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);
    void onReadyRead();
    void onDisconnected();
    void send(const TelnetClient::Bytes& bytes);
    NetworkFailureReport report(NetworkFailure kind, std::string detail = {}) const;
    NetworkFailureReport closedReport() const;

    Options options_;
    std::unique_ptr<QTcpSocket> socket_;
    std::optional<TelnetClient> telnet_;
    LinkUrl url_;
    std::string address_;
    Phase phase_ = Phase::Closed;
    bool disconnected_ = false;
    std::chrono::steady_clock::time_point openedAt_;
    QByteArray greeting_; // the first bytes the converter sent, to recognise a refusal
    QByteArray held_;     // data that arrived while opening
    std::optional<NetworkFailureReport> failure_;
    ReceiveHandler handler_;
    LostHandler lostHandler_;
};

} // namespace kvt
