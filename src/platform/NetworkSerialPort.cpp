/*
 * Offers a TCP connection as a serial port, with TLS and RFC 2217 telnet control where the URL
 * asks for them. open() connects, judges the certificate and negotiates in that order, waiting in
 * a nested event loop so that the socket's handlers can run meanwhile. phase_ decides what those
 * handlers do: before Open, data is held and a disconnect only ends the wait; once Open, data goes
 * to handler_ and a disconnect becomes a reported loss. failure_ survives close(), so the reason
 * can still be asked for afterwards.
 */
#include "platform/NetworkSerialPort.h"

#include "util/MemorySettingsStore.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace kvt {
namespace {

// DTR and RTS raised, as opening a local port raises them; carrier detect and its changes reported.
constexpr uint8_t kModemStateMask = kModemStateCarrier | kModemStateCarrierChanged;
// Bounds how much of the converter's first output is kept to look for a "port in use" message.
constexpr size_t kGreetingKept = 128;

// A view, not a copy: the array must outlive the span and stay unchanged while it is used.
std::span<const uint8_t> bytesOf(const QByteArray& a)
{
    return {reinterpret_cast<const uint8_t*>(a.constData()), static_cast<size_t>(a.size())};
}

} // namespace

NetworkSerialPort::NetworkSerialPort() = default;

NetworkSerialPort::NetworkSerialPort(Options options) : options_(std::move(options)) {}

NetworkSerialPort::~NetworkSerialPort()
{
    lostHandler_ = {};
    close();
}

NetworkFailureReport NetworkSerialPort::report(NetworkFailure kind, std::string detail) const
{
    NetworkFailureReport r;
    r.kind = kind;
    r.address = address_;
    r.detail = std::move(detail);
    // Rounded up to whole seconds, so a limit of 1500 ms is reported as 2 and one of 5000 ms as 5.
    r.seconds = static_cast<int32_t>((options_.timeLimit.count() + 999) / 1000);
    return r;
}

// Tells a converter that said its port is taken from one that just hung up, by the text kept in
// greeting_.
NetworkFailureReport NetworkSerialPort::closedReport() const
{
    return report(saysPortInUse(greeting_.toStdString()) ? NetworkFailure::PortInUse : NetworkFailure::ClosedAtOnce);
}

std::optional<std::string> NetworkSerialPort::open(const std::string& portName, int32_t baud)
{
    close();
    // Cleared here and not in close(), which also runs after a failure. An address that does not
    // parse returns its text without setting failure_.
    failure_.reset();
    const LinkUrlParse parsed = parseLinkUrl(portName);
    if (!parsed.url)
        return portName + ": " + parsed.error;
    url_ = *parsed.url;
    address_ = linkAddress(url_);
    // The converter may speak first: its telnet options are decoded from the first byte on.
    if (url_.protocol == NetworkProtocol::Rfc2217)
        telnet_.emplace(true);

    // Each stage runs only if the one before it succeeded, so negotiate() is not started on a
    // certificate that was turned down.
    auto failed = connectSocket(url_);
    if (!failed && url_.tls)
        failed = checkCertificate();
    if (!failed)
        failed = negotiate(baud);
    if (failed) {
        failure_ = failed;
        close();
        return networkFailureText(*failed);
    }
    phase_ = Phase::Open;
    openedAt_ = std::chrono::steady_clock::now();
    // Data that came during the negotiation is handed over from the event loop, after open() has
    // returned, so the handler is not called while the caller is still inside open(). If the port
    // is closed by then, nothing is delivered.
    if (!held_.isEmpty()) {
        QMetaObject::invokeMethod(
            socket_.get(),
            [this] {
                const QByteArray bytes = std::exchange(held_, {});
                if (handler_ && isOpen())
                    handler_(bytesOf(bytes));
            },
            Qt::QueuedConnection);
    }
    return std::nullopt;
}

std::optional<NetworkFailureReport> NetworkSerialPort::connectSocket(const LinkUrl& url)
{
    // close() leaves disconnected_ and greeting_ as they were, so a new connection must reset them
    // or it would be judged by the last one.
    disconnected_ = false;
    greeting_.clear();
    held_.clear();
    std::optional<QAbstractSocket::SocketError> error;
    QString sslErrors;

    QSslSocket* ssl = nullptr;
    if (url.tls) {
        ssl = new QSslSocket;
        // socket_ takes ownership at once, so the early return below leaves the socket to close().
        socket_.reset(ssl);
        QSslConfiguration conf = ssl->sslConfiguration();
        if (!options_.caFile.empty()) {
            const auto authorities = QSslCertificate::fromPath(QString::fromStdString(options_.caFile));
            // A CA file without certificates ends the attempt; going on would mean judging the
            // converter by something other than what the user named.
            if (authorities.isEmpty())
                return report(NetworkFailure::CertificateNotTrusted, "no certificate in " + options_.caFile);
            // Replaces the default authorities, so a certificate must lead to one in the given
            // file.
            conf.setCaCertificates(authorities);
            conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        } else {
            // Checked against the fingerprint below, before a byte goes to the converter.
            conf.setPeerVerifyMode(QSslSocket::QueryPeer);
        }
        ssl->setSslConfiguration(conf);
        QObject::connect(ssl, &QSslSocket::sslErrors, [&sslErrors](const QList<QSslError>& errors) {
            for (const QSslError& e : errors)
                sslErrors += (sslErrors.isEmpty() ? "" : "; ") + e.errorString();
        });
    } else {
        socket_ = std::make_unique<QTcpSocket>();
    }
    QTcpSocket* socket = socket_.get();
    // Keeps the first error: a later one is often just a consequence of it.
    QObject::connect(socket, &QAbstractSocket::errorOccurred,
                     [&error](QAbstractSocket::SocketError e) { error = error.value_or(e); });
    QObject::connect(socket, &QIODevice::readyRead, [this] { onReadyRead(); });
    QObject::connect(socket, &QAbstractSocket::disconnected, [this] { onDisconnected(); });
    phase_ = Phase::Connecting;

    const QString host = QString::fromStdString(url.host);
    if (ssl != nullptr)
        ssl->connectToHostEncrypted(host, url.port);
    else
        socket->connectToHost(host, url.port);
    // For TLS, being connected is not enough; the wait lasts until the handshake is complete. An
    // error ends it early.
    const auto ready = [&] {
        return error.has_value() ||
               (ssl != nullptr ? ssl->isEncrypted() : socket->state() == QAbstractSocket::ConnectedState);
    };
    const bool inTime = waitFor(ready, options_.timeLimit);
    // The handlers above hold this frame's variables.
    QObject::disconnect(socket, &QAbstractSocket::errorOccurred, nullptr, nullptr);
    if (ssl != nullptr)
        QObject::disconnect(ssl, &QSslSocket::sslErrors, nullptr, nullptr);
    if (!inTime)
        return report(NetworkFailure::TimedOut);
    if (!error)
        return std::nullopt;
    const std::string detail = socket->errorString().toStdString();
    switch (*error) {
    case QAbstractSocket::HostNotFoundError: return report(NetworkFailure::NameNotResolved, detail);
    case QAbstractSocket::ConnectionRefusedError: return report(NetworkFailure::Refused);
    case QAbstractSocket::RemoteHostClosedError: return closedReport();
    case QAbstractSocket::SocketTimeoutError: return report(NetworkFailure::TimedOut);
    // Certificate complaints count as distrust only when a CA file was given. Other handshake
    // failures, such as a peer that does not speak TLS, are reported as TlsFailed.
    case QAbstractSocket::SslHandshakeFailedError:
        if (!options_.caFile.empty() && !sslErrors.isEmpty())
            return report(NetworkFailure::CertificateNotTrusted, sslErrors.toStdString());
        return report(NetworkFailure::TlsFailed, detail);
    default: return report(NetworkFailure::Other, detail);
    }
}

std::optional<NetworkFailureReport> NetworkSerialPort::checkCertificate()
{
    // The cast holds because open() calls this only for a TLS URL, for which connectSocket() made
    // a QSslSocket.
    auto* ssl = static_cast<QSslSocket*>(socket_.get());
    const QByteArray digest = ssl->peerCertificate().digest(QCryptographicHash::Sha256);
    CertificateFacts facts;
    facts.address = address_;
    facts.fingerprint = formatFingerprint(bytesOf(digest));
    facts.caFileGiven = !options_.caFile.empty();
    facts.caVerified = facts.caFileGiven; // the handshake failed otherwise
    facts.expectedFingerprint = options_.expectedFingerprint;
    // Without a store from the owner, pins go into this temporary one and are forgotten when the
    // call ends.
    MemorySettingsStore forThisRun;
    CertificatePins pins(options_.pins != nullptr ? *options_.pins : static_cast<SettingsStore&>(forThisRun));
    auto verdict = judgeCertificate(facts, pins, options_.acceptFingerprint);
    // The verdict is made without knowledge of the time limit, so its seconds are filled in from
    // report() to match the other failures.
    if (verdict)
        verdict->seconds = report(NetworkFailure::Other).seconds;
    return verdict;
}

std::optional<NetworkFailureReport> NetworkSerialPort::negotiate(int32_t baud)
{
    phase_ = Phase::Negotiating;
    if (url_.protocol == NetworkProtocol::RawTcp) {
        // Raw TCP has no handshake to confirm that the port is free; silence for the whole window
        // is the only sign, so a good link costs the full wait. Without the option, a refusal that
        // comes later is caught by onDisconnected().
        if (options_.awaitRefusal)
            waitFor([this] { return disconnected_; }, options_.refusalWindow);
        if (disconnected_ || saysPortInUse(greeting_.toStdString()))
            return closedReport();
        return std::nullopt;
    }
    send(telnet_->start());
    // onReadyRead() feeds telnet_ while this waits. A refusal ends the wait as well as an
    // acceptance, so a converter without port control is not mistaken for a slow one.
    const bool answered =
        waitFor([this] { return disconnected_ || telnet_->comPortAccepted() || telnet_->comPortRefused(); },
                options_.timeLimit);
    // Tested before answered, because a disconnect also makes the wait succeed.
    if (disconnected_)
        return closedReport();
    if (!answered)
        return report(NetworkFailure::TimedOut);
    if (!telnet_->comPortAccepted())
        return report(NetworkFailure::NoComPortControl);
    send(TelnetClient::setBaudRate(static_cast<uint32_t>(baud)));
    send(TelnetClient::setDataSize(8));
    send(TelnetClient::setParity(ComParity::None));
    send(TelnetClient::setStopSize(ComStopBits::One));
    send(TelnetClient::setControl(ComControl::NoFlowControl));
    send(TelnetClient::setControl(ComControl::DtrOn));
    send(TelnetClient::setControl(ComControl::RtsOn));
    send(TelnetClient::setModemStateMask(kModemStateMask));
    // Only the baud rate's confirmation is awaited; the other settings are sent without checking
    // their replies here.
    const bool confirmed =
        waitFor([this] { return disconnected_ || telnet_->confirmedBaud().has_value(); }, options_.timeLimit);
    if (disconnected_)
        return closedReport();
    if (!confirmed)
        return report(NetworkFailure::TimedOut);
    return std::nullopt;
}

// Runs the event loop until done() holds or the limit passes, and returns the last result of
// done(). The predicate is polled every 5 ms, so it must be cheap and free of side effects, and
// the wait can overrun the limit slightly.
bool NetworkSerialPort::waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    if (done())
        return true;
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || elapsed.elapsed() >= limit.count())
            loop.quit();
    });
    poll.start();
    // User input is held back so that a click cannot act on the port while open() is still on the
    // stack; timers and sockets go on working.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done();
}

// Expects bytes ready for the wire: telnet data must already be encoded. Does nothing without a
// socket.
void NetworkSerialPort::send(const TelnetClient::Bytes& bytes)
{
    if (socket_ && !bytes.empty()) {
        socket_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        socket_->flush();
    }
}

void NetworkSerialPort::onReadyRead()
{
    const QByteArray raw = socket_->readAll();
    QByteArray data = raw;
    if (telnet_) {
        const TelnetClient::Received r = telnet_->receive(bytesOf(raw));
        // Answers to telnet options go out at once in any phase, since the negotiation depends on
        // them. A read of options alone leaves no data.
        send(r.answer);
        data = QByteArray(reinterpret_cast<const char*>(r.data.data()), static_cast<qsizetype>(r.data.size()));
    }
    // Tops the greeting up to 128 bytes: with 100 kept and 50 arriving, 28 are added. It also
    // fills after opening, because a refusal may come that late.
    if (greeting_.size() < static_cast<qsizetype>(kGreetingKept))
        greeting_ += data.left(static_cast<qsizetype>(kGreetingKept) - greeting_.size());
    if (data.isEmpty())
        return;
    if (phase_ != Phase::Open) {
        held_ += data;
        return;
    }
    if (handler_)
        handler_(bytesOf(data));
}

// The converter or the network ended the connection while it stood: the port closes itself and
// the owner hears of it from the event loop, as with a serial device that went away.
void NetworkSerialPort::onDisconnected()
{
    // Set in every phase, as the waits in negotiate() watch it. Before Open, open() reports the
    // failure itself and no loss is announced.
    disconnected_ = true;
    if (phase_ != Phase::Open)
        return;
    phase_ = Phase::Closed;
    // A converter's refusal comes after the port was taken for open: open() does not wait for it.
    const bool atOnce = std::chrono::steady_clock::now() - openedAt_ < options_.refusalWindow;
    // With a window of 1000 ms, a drop after 300 ms is treated as a refusal; one after 5 s is
    // Lost, unless the greeting says the port is in use.
    failure_ = atOnce || saysPortInUse(greeting_.toStdString()) ? closedReport() : report(NetworkFailure::Lost);
    QMetaObject::invokeMethod(
        socket_.get(),
        [this] {
            // If the owner has opened the port again before this runs, phase_ is no longer Closed
            // and the old loss is not announced.
            if (lostHandler_ && phase_ == Phase::Closed)
                lostHandler_();
        },
        Qt::QueuedConnection);
}

void NetworkSerialPort::close()
{
    phase_ = Phase::Closed;
    telnet_.reset();
    held_.clear();
    if (!socket_)
        return;
    // socket_ is emptied and the signals cut before abort(), which would otherwise report this
    // deliberate close through onDisconnected(). Closing twice does no harm.
    QTcpSocket* socket = socket_.release();
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->abort();
    // Not deleted at once: close() may run inside one of the socket's own signals.
    socket->deleteLater();
}

bool NetworkSerialPort::isOpen() const
{
    return phase_ == Phase::Open && socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void NetworkSerialPort::write(std::span<const uint8_t> bytes)
{
    // Bytes written to a closed port are dropped without an error.
    if (!isOpen() || bytes.empty())
        return;
    // Telnet reads byte 255 as the start of a command, so data must be encoded; raw TCP carries
    // the bytes as they are.
    if (telnet_)
        send(TelnetClient::encodeData(bytes));
    else
        send(TelnetClient::Bytes(bytes.begin(), bytes.end()));
}

// Also gives the reason for a failed open(), and keeps it until the next open().
std::optional<std::string> NetworkSerialPort::lostReason() const
{
    if (!failure_)
        return std::nullopt;
    return networkFailureText(*failure_);
}

bool NetworkSerialPort::carrierDetect()
{
    if (!isOpen())
        return false;
    // Raw TCP carries no modem signals, so an open connection counts as carrier.
    return telnet_ ? telnet_->carrierDetect() : true;
}

void NetworkSerialPort::setDataTerminalReady(bool on)
{
    // Has no effect on a raw TCP link, which has no way to pass the signal on.
    if (isOpen() && telnet_)
        send(TelnetClient::setControl(on ? ComControl::DtrOn : ComControl::DtrOff));
}

} // namespace kvt
