// The network port against a converter played in the test on a loopback QTcpServer: what it says
// to set the line, the modem lines it reads, a converter that turns it away, and a connection that
// drops while open.

#include "QtTestApp.h"
#include "platform/NetworkSerialPort.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace kvt;
using kvt::testing::runEventsUntil;
using kvt::testing::testApplication;

namespace {

using Bytes = std::vector<uint8_t>;

QByteArray bytes(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())); }

bool contains(const QByteArray& heard, const Bytes& wanted) { return heard.contains(bytes(wanted)); }

// A converter of the test's own: it answers as the script says and keeps what it heard.
class ScriptedConverter {
public:
    // `onConnect` is sent at once; `onBaud` once the client has set the speed.
    ScriptedConverter(QByteArray onConnect, QByteArray onBaud = {}, bool closeAtOnce = false)
    {
        testApplication();
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [=, this] {
            client_ = server_.nextPendingConnection();
            QObject::connect(client_, &QTcpSocket::readyRead, [=, this] {
                heard += client_->readAll();
                if (!onBaud.isEmpty() && !answered_ && contains(heard, {255, 250, 44, 1})) {
                    answered_ = true;
                    client_->write(onBaud);
                }
            });
            client_->write(onConnect);
            if (closeAtOnce)
                client_->disconnectFromHost();
        });
    }
    uint16_t port() const { return server_.serverPort(); }
    void send(const Bytes& b) { client_->write(bytes(b)); }
    void drop() { client_->disconnectFromHost(); }

    QByteArray heard;

private:
    QTcpServer server_;
    QTcpSocket* client_ = nullptr;
    bool answered_ = false;
};

std::string url(const char* scheme, const ScriptedConverter& converter)
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(converter.port());
}

TEST(NetworkSerialPort, Rfc2217SetsTheLineAsALocalPortIsSetAndReadsTheModemLines)
{
    ScriptedConverter converter(bytes({255, 253, 44, 255, 251, 0, 255, 253, 0, 255, 251, 1}),
                                bytes({255, 250, 44, 101, 0,    0,   0x25, 0x80, 255,  240, //
                                       255, 250, 44, 107, 0xB0, 255, 240,  0x1B, 0xFF, 0xFF, 0x6A}));
    NetworkSerialPort port;
    Bytes received;
    port.setReceiveHandler([&](std::span<const uint8_t> b) { received.insert(received.end(), b.begin(), b.end()); });
    ASSERT_EQ(port.open(url("rfc2217", converter), 9600), std::nullopt);
    ASSERT_TRUE(port.isOpen());

    for (const Bytes& command : {Bytes{255, 251, 44},                                // will COM-port control
                                 Bytes{255, 254, 1},                                 // echo refused
                                 Bytes{255, 250, 44, 1, 0, 0, 0x25, 0x80, 255, 240}, // 9600
                                 Bytes{255, 250, 44, 2, 8, 255, 240},                // 8 data bits
                                 Bytes{255, 250, 44, 3, 1, 255, 240},                // no parity
                                 Bytes{255, 250, 44, 4, 1, 255, 240},                // 1 stop bit
                                 Bytes{255, 250, 44, 5, 8, 255, 240},                // DTR on
                                 Bytes{255, 250, 44, 5, 11, 255, 240}}) {            // RTS on
        EXPECT_TRUE(contains(converter.heard, command)) << converter.heard.toHex(' ').toStdString();
    }
    // Data that came with the confirmation is delivered, unescaped; carrier detect is up.
    ASSERT_TRUE(runEventsUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(received, (Bytes{0x1B, 0xFF, 0x6A}));
    EXPECT_TRUE(port.carrierDetect());

    // Frames go out with 0xFF doubled; DTR drops through the converter.
    converter.heard.clear();
    port.write(Bytes{0x1B, 0xFF, 0x6A});
    port.setDataTerminalReady(false);
    ASSERT_TRUE(runEventsUntil([&] { return converter.heard.size() >= 11; }));
    EXPECT_EQ(converter.heard, bytes({0x1B, 0xFF, 0xFF, 0x6A, 255, 250, 44, 5, 9, 255, 240}));

    // The carrier drops: CTS and DSR still up.
    converter.send({255, 250, 44, 107, 0x38, 255, 240});
    ASSERT_TRUE(runEventsUntil([&] { return !port.carrierDetect(); }));
}

TEST(NetworkSerialPort, ADropWhileOpenClosesThePortAndSaysWhere)
{
    ScriptedConverter converter({});
    NetworkSerialPort::Options options;
    options.refusalWindow = std::chrono::milliseconds(0); // the drop below is not the converter's refusal
    NetworkSerialPort port(options);
    int lost = 0;
    port.setLostHandler([&] { ++lost; });
    ASSERT_EQ(port.open(url("tcp", converter), 9600), std::nullopt);
    EXPECT_TRUE(port.carrierDetect()); // raw TCP has no modem lines
    converter.drop();
    ASSERT_TRUE(runEventsUntil([&] { return lost == 1; }));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.lostReason(), "127.0.0.1:" + std::to_string(converter.port()) + ": the connection was lost");
}

// Opening a raw link does not wait for a refusal, so the refusal can come after the port was taken
// for open: its reason is then the lost reason. Whichever way it comes, it names the cause.
std::string refusalOf(NetworkSerialPort& port, const std::string& address)
{
    bool lost = false;
    port.setLostHandler([&] { lost = true; });
    if (auto failed = port.open(address, 9600))
        return *failed;
    if (!runEventsUntil([&] { return lost; }))
        return "taken for open and never turned away";
    return port.lostReason().value_or("lost without a reason");
}

TEST(NetworkSerialPort, AConverterThatTurnsTheClientAwayIsNamed)
{
    const struct {
        const char* what;
        const char* scheme;
        QByteArray greeting;
        bool close;
        const char* cause;
    } cases[] = {
        {"raw, port in use", "tcp", "Port already in use\r\n", true,
         "the converter says another client holds the port"},
        {"telnet, port in use", "rfc2217", QByteArray("\xff\xfd\x2c", 3) + "Port already in use\r\n", true,
         "the converter says another client holds the port"},
        {"raw, closed", "tcp", {}, true, "the converter closed the connection at once"},
        {"telnet without COM-port control", "rfc2217", QByteArray("\xff\xfe\x2c", 3), false,
         "the converter does not offer COM-port control (RFC 2217)"},
    };
    for (const bool awaitRefusal : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (awaitRefusal ? ", refusal awaited" : ""));
            ScriptedConverter converter(c.greeting, {}, c.close);
            NetworkSerialPort::Options options;
            options.awaitRefusal = awaitRefusal;
            NetworkSerialPort port(options);
            const std::string address = url(c.scheme, converter);
            // A check that awaits the refusal hears it from open() itself.
            const std::string heard =
                awaitRefusal ? port.open(address, 9600).value_or("opened") : refusalOf(port, address);
            EXPECT_EQ(heard, "127.0.0.1:" + std::to_string(converter.port()) + ": " + c.cause);
            EXPECT_FALSE(port.isOpen());
        }
    }
}

TEST(NetworkSerialPort, AConverterThatNeverConfirmsTheSpeedTimesOut)
{
    ScriptedConverter converter(bytes({255, 253, 44}));
    NetworkSerialPort::Options options;
    options.timeLimit = std::chrono::milliseconds(400);
    NetworkSerialPort port(options);
    EXPECT_EQ(port.open(url("rfc2217", converter), 9600),
              "127.0.0.1:" + std::to_string(converter.port()) + ": no answer within 1 second");
}

} // namespace
