// The network port against the real ser2net in front of a pseudo-terminal that the test holds:
// bytes both ways over raw TCP and telnet with COM-port control, 0xFF included, a second client
// turned away, and TLS with its certificate checked.

#include "QtTestApp.h"
#include "Ser2netProcess.h"
#include "platform/NetworkSerialPort.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace kvt;
using kvt::test::LoopbackClient;
using kvt::test::Ser2netProcess;
using kvt::testing::runEventsUntil;
using kvt::testing::testApplication;

namespace {

using Bytes = std::vector<uint8_t>;

// Holds both ends of a pseudo-terminal: ser2net opens it by name as its serial device, and the
// test reads and writes the master as the equipment behind it.
class Ser2netLink : public ::testing::Test {
protected:
    Ser2netLink()
    {
        testApplication();
        // Process id and test name keep test programs running side by side out of each other's
        // folders; the removal below clears what an earlier run with the same name left.
        folder =
            std::filesystem::temp_directory_path() / ("kvt16-ser2net-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        char name[128] = {};
        // Raw mode passes each byte as it is. With the usual terminal settings, echo, line
        // buffering and line-end translation would change the data under test.
        termios raw{};
        ::cfmakeraw(&raw);
        ::openpty(&master, &slave, name, &raw, nullptr);
        device = name;
    }
    ~Ser2netLink() override
    {
        // The converter goes first, while the terminal and the folder it was given still exist.
        converter.reset();
        ::close(slave);
        ::close(master);
        std::filesystem::remove_all(folder);
    }
    // Called by the tests and not by the constructor, because the TLS test has to make its
    // certificate files before the converter starts.
    void startConverter(const kvt::test::TlsFiles* tls = nullptr)
    {
        converter = std::make_unique<Ser2netProcess>(folder, device, tls);
        ASSERT_TRUE(converter->ready());
    }
    // What reaches the device within a second.
    Bytes readDevice(size_t wanted)
    {
        Bytes got;
        // A hundred rounds of 10 ms make the second. Events must run in between, since the port
        // under test sends from this same thread; the poll itself does not wait. On a timeout the
        // bytes so far are returned, so the caller's comparison shows what is missing.
        for (int i = 0; i < 100 && got.size() < wanted; ++i) {
            runEventsUntil([] { return false; }, 10);
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0) {
                uint8_t buffer[256];
                const ssize_t n = ::read(master, buffer, sizeof buffer);
                if (n > 0)
                    got.insert(got.end(), buffer, buffer + n);
            }
        }
        return got;
    }
    static std::string url(const char* scheme, uint16_t port)
    {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
    }

    std::filesystem::path folder;
    std::string device;
    int master = -1;
    // Stays open for the whole test although nothing here reads it: once the last slave descriptor
    // is closed, reads on the master fail, and ser2net lets go of the device between clients.
    int slave = -1;
    std::unique_ptr<Ser2netProcess> converter;
};

TEST_F(Ser2netLink, BytesTravelUnchangedBothWays)
{
    startConverter();
    // Both addresses lead to the same device, so the rounds must run one after the other.
    for (const std::string& address : {url("tcp", converter->rawPort()), url("rfc2217", converter->telnetPort())}) {
        SCOPED_TRACE(address);
        NetworkSerialPort port;
        Bytes received;
        port.setReceiveHandler(
            [&](std::span<const uint8_t> b) { received.insert(received.end(), b.begin(), b.end()); });
        ASSERT_EQ(port.open(address, 9600), std::nullopt);
        // A pseudo-terminal has no modem lines: the link counts as carrier present.
        EXPECT_TRUE(port.carrierDetect());

        // 0xFF is the telnet escape byte and travels doubled there: the single one becomes two and
        // the pair becomes four, and the device must still see one and two. On raw TCP nothing may
        // be doubled.
        const Bytes toPanel{0x1B, 0x6A, 0xFF, 0x00, 0xFF, 0xFF, 0x0D};
        port.write(toPanel);
        EXPECT_EQ(readDevice(toPanel.size()), toPanel);

        const Bytes fromPanel{0x1B, 0xA6, 0xFF, 0xFF, 0x41, 0xFF};
        ASSERT_EQ(::write(master, fromPanel.data(), fromPanel.size()), ssize_t(fromPanel.size()));
        // Waits for at least the expected count, as the bytes may come in several pieces; the
        // comparison after it also catches surplus ones.
        ASSERT_TRUE(runEventsUntil([&] { return received.size() >= fromPanel.size(); }));
        EXPECT_EQ(received, fromPanel);
        EXPECT_TRUE(port.carrierDetect());
        port.close();
        runEventsUntil([] { return false; }, 200); // ser2net lets go of the device
    }
}

TEST_F(Ser2netLink, ASecondClientIsTurnedAway)
{
    startConverter();
    for (const uint16_t tcpPort : {converter->rawPort(), converter->telnetPort()}) {
        const std::string address = url(tcpPort == converter->rawPort() ? "tcp" : "rfc2217", tcpPort);
        SCOPED_TRACE(address);
        auto first = std::make_unique<LoopbackClient>(tcpPort);
        ASSERT_TRUE(first->connected());
        // Gives ser2net time to hand the device to the first client, so that the port is surely
        // the second.
        runEventsUntil([] { return false; }, 200);
        NetworkSerialPort::Options options;
        options.awaitRefusal = true; // as the link doctor opens it
        NetworkSerialPort port(options);
        EXPECT_EQ(port.open(address, 9600),
                  "127.0.0.1:" + std::to_string(tcpPort) + ": the converter says another client holds the port");
        // ser2net takes a moment to let go of the device before the next case holds it again.
        first.reset();
        runEventsUntil([] { return false; }, 1000);
    }
}

TEST_F(Ser2netLink, NothingListeningOrNoAnswer)
{
    // Two different failures: nothing listens on the first port, so the connection is refused,
    // while the silent one lets the time limit run out.
    const uint16_t closed = kvt::test::freeLoopbackPort();
    kvt::test::SilentListener silent;
    NetworkSerialPort::Options options;
    // The message gives whole seconds, rounded up: 1500 ms is reported below as 2 seconds.
    options.timeLimit = std::chrono::milliseconds(1500);
    NetworkSerialPort port(options);
    EXPECT_EQ(port.open(url("tcp", closed), 9600),
              "127.0.0.1:" + std::to_string(closed) + ": the connection was refused (nothing listens on that port)");
    for (const char* scheme : {"tcp", "rfc2217", "tls+tcp"}) {
        SCOPED_TRACE(scheme);
        EXPECT_EQ(port.open(url(scheme, silent.port()), 9600),
                  "127.0.0.1:" + std::to_string(silent.port()) + ": no answer within 2 seconds");
    }
    // Names under `.invalid` are reserved and never resolve. Only the first 61 characters are
    // compared, which ends the match inside the bracketed reason. If the port did open, value_or
    // gives an empty text and the check fails.
    EXPECT_EQ(port.open("tcp://no-such-host.invalid:4001", 9600).value_or("").substr(0, 61),
              "no-such-host.invalid:4001: the name does not resolve (Host no");
}

TEST_F(Ser2netLink, TlsCertificateIsCheckedAndPinned)
{
    const auto tls = kvt::test::makeSelfSignedCertificate(folder, "converter");
    // Never offered by the converter: it serves first as the wrong CA file and later as the
    // fingerprint of a changed pin.
    const auto other = kvt::test::makeSelfSignedCertificate(folder, "other");
    // The pin checks further down compare with this fingerprint, so an empty one ends the test
    // here.
    ASSERT_FALSE(tls.fingerprint.empty());
    startConverter(&tls);
    const std::string address = "127.0.0.1:" + std::to_string(converter->tlsRawPort());
    const std::string raw = "tls+tcp://" + address;

    // Checked against the CA file: the right one passes, another is refused.
    {
        NetworkSerialPort port;
        // A self-signed certificate is its own issuer, so the converter's certificate file can
        // stand as the CA file.
        port.options().caFile = tls.certificate.string();
        ASSERT_EQ(port.open(raw, 9600), std::nullopt);
        const Bytes toPanel{0x1B, 0xFF, 0x6A};
        port.write(toPanel);
        EXPECT_EQ(readDevice(toPanel.size()), toPanel);
        port.close();
        runEventsUntil([] { return false; }, 200);
        // The same port object is used again: the option changed here counts from the next open().
        port.options().caFile = other.certificate.string();
        const auto refused = port.open(raw, 9600);
        ASSERT_TRUE(refused.has_value());
        // Anchored at the start only, which leaves the wording after the fixed part open.
        EXPECT_EQ(refused->rfind(address + ": the TLS certificate does not check against the CA file", 0), 0u)
            << *refused;
        runEventsUntil([] { return false; }, 200);
    }
    // First use: shown, accepted, pinned; then known without a question; a changed pin refuses.
    MemorySettingsStore pins;
    std::vector<std::string> asked;
    NetworkSerialPort port;
    port.options().pins = &pins;
    // Records every question and accepts it, so the size of `asked` tells whether an open() relied
    // on a pin or had to ask.
    port.options().acceptFingerprint = [&](const std::string& where, const std::string& fingerprint) {
        asked.push_back(where + " " + fingerprint);
        return true;
    };
    ASSERT_EQ(port.open(raw, 9600), std::nullopt);
    EXPECT_EQ(asked, std::vector<std::string>{address + " " + tls.fingerprint});
    port.close();
    runEventsUntil([] { return false; }, 200);
    ASSERT_EQ(port.open("tls+rfc2217://127.0.0.1:" + std::to_string(converter->tlsTelnetPort()), 9600),
              std::nullopt); // another address: asked again
    EXPECT_EQ(asked.size(), 2u);
    port.close();
    runEventsUntil([] { return false; }, 200);
    // Back at the first address the count stays at 2: the pin from the first open() answers, and
    // pinning the second address did not displace it.
    ASSERT_EQ(port.open(raw, 9600), std::nullopt);
    EXPECT_EQ(asked.size(), 2u);
    port.close();
    runEventsUntil([] { return false; }, 200);

    // Overwrites the good pin, as if the converter had been accepted earlier with another
    // certificate. The open must fail even though the callback would accept anything.
    CertificatePins(pins).pin(address, other.fingerprint);
    EXPECT_EQ(port.open(raw, 9600), address + ": the TLS certificate has changed: accepted was " + other.fingerprint +
                                        ", offered is " + tls.fingerprint + "; the connection was refused");
}

} // namespace
