#include "QtTestApp.h"
#include "link/FrameReceiver.h"
#include "link/FrameWriter.h"
#include "link/PanelLink.h"
#include "platform/PortDirectory.h"
#include "platform/QtSerialPort.h"
#include "util/MemorySettingsStore.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

using namespace kvt;
using kvt::testing::runEventsUntil;
using kvt::testing::testApplication;

namespace {

using Bytes = std::vector<uint8_t>;

// A pseudo-terminal pair: the adapter opens the terminal side, the test plays the panel on the
// controlling side.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            terminal_ = ptsname(master_);
    }
    ~PseudoTerminal() { closeMaster(); }
    // The line's other end goes away.
    void closeMaster()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return !terminal_.empty(); }
    const std::string& terminal() const { return terminal_; }

    void send(const Bytes& bytes) { ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }

    // What arrives on the panel side within the time allowed, up to `expected` bytes.
    Bytes receive(size_t expected, int timeoutMs = 3000)
    {
        Bytes got;
        QElapsedTimer clock;
        clock.start();
        while (got.size() < expected && clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                uint8_t buffer[256];
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n > 0)
                    got.insert(got.end(), buffer, buffer + n);
            }
        }
        return got;
    }

private:
    int master_ = -1;
    std::string terminal_;
};

class QtSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(pty.ok()) << "no pseudo-terminal";
    }

    PseudoTerminal pty;
    QtSerialPort port;
};

TEST_F(QtSerialPortTest, WritesAndReceivesBytes)
{
    ASSERT_EQ(port.open(pty.terminal(), 9600), std::nullopt);
    EXPECT_TRUE(port.isOpen());

    const Bytes n = {0x1B, 0x6A, 0x07, 0x4E, 0x00, 0x00, 0x00, 0xAD, 0x69};
    port.write(n);
    EXPECT_EQ(pty.receive(n.size()), n);

    Bytes received;
    port.setReceiveHandler([&](std::span<const uint8_t> b) { received.insert(received.end(), b.begin(), b.end()); });
    const Bytes reply = {0x1B, 0xA6, 0x07, 0x4E, 0x00, 0x00, 0x00, 0x2A, 0x5F, 0x0D, 0x0A, 0x00};
    pty.send(reply);
    EXPECT_TRUE(runEventsUntil([&] { return received.size() >= reply.size(); }));
    EXPECT_EQ(received, reply); // raw: no line-end translation
}

TEST_F(QtSerialPortTest, PseudoTerminalCountsAsCarrierPresent)
{
    ASSERT_EQ(port.open(pty.terminal(), 300), std::nullopt);
    EXPECT_TRUE(port.carrierDetect());
    EXPECT_TRUE(port.carrierDetect());
    // The failed line query leaves nothing behind: the port still writes.
    port.write(Bytes{0x41});
    EXPECT_EQ(pty.receive(1), Bytes{0x41});
}

TEST_F(QtSerialPortTest, ClosedPortHasNoCarrierAndWritesNothing)
{
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.carrierDetect());
    port.write(Bytes{0x41});
    ASSERT_EQ(port.open(pty.terminal(), 9600), std::nullopt);
    port.close();
    EXPECT_FALSE(port.isOpen());
}

TEST_F(QtSerialPortTest, MissingDeviceGivesTheReason)
{
    const auto error = port.open("/dev/kvt16-no-such-port", 9600);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->empty());
    EXPECT_FALSE(port.isOpen());
}

// CPU time this process has used, user and system.
std::chrono::microseconds processCpuTime()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// When the other end of the line closes, reading gives an error at every turn of the event
// loop: the port closes at once, says so once, and the loop goes quiet instead of spinning.
TEST_F(QtSerialPortTest, AVanishedDeviceClosesThePortAndCostsNoTime)
{
    ASSERT_EQ(port.open(pty.terminal(), 300), std::nullopt);
    port.carrierDetect(); // leaves the errno of a failed line query behind, as a modem link does
    int lost = 0;
    port.setLostHandler([&] { ++lost; });
    pty.closeMaster();
    EXPECT_TRUE(runEventsUntil([&] { return lost > 0; }));
    EXPECT_FALSE(port.isOpen());

    // A blocking loop, so that only what the port does costs time.
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    const auto before = processCpuTime();
    loop.exec();
    const auto used = processCpuTime() - before;
    EXPECT_EQ(lost, 1);
    EXPECT_LT(used, std::chrono::milliseconds(100)) << "a second of the event loop took " << used.count() << " us";
}

// The whole way up: the link closes, its timers go and the window hears it.
TEST_F(QtSerialPortTest, ALinkOverAVanishedDeviceCloses)
{
    MemorySettingsStore store;
    PanelLink link(port, store);
    class Lost : public LinkObserver {
    public:
        void deviceLost() override { ++count; }
        int count = 0;
    } observer;
    link.setObserver(&observer);
    link.load();
    link.overridePort(LinkMode::Direct, pty.terminal());
    ASSERT_EQ(link.open(), std::nullopt);
    pty.closeMaster();
    EXPECT_TRUE(runEventsUntil([&] { return observer.count > 0; }));
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.status().timerTriggers);
    EXPECT_EQ(link.status().panel(StatusPanel::State), "the serial device was lost");
}

TEST(PortDirectory, DevicePathsAreTakenAsTheyAre)
{
    EXPECT_EQ(serialDeviceFor("/dev/pts/7"), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(serialDeviceFor("COM"), QStringLiteral("COM"));
    EXPECT_FALSE(isComPortAvailable(0));
    EXPECT_FALSE(isComPortAvailable(-3));
}

// The whole way down: a direct link over the adapter sends a frame to the "panel" and hands the
// panel's answer, with carrier, to the frame receiver.
TEST_F(QtSerialPortTest, DirectLinkOverAPseudoTerminal)
{
    MemorySettingsStore store;
    PanelLink link(port, store);
    link.load();
    link.overridePort(LinkMode::Direct, pty.terminal());
    ASSERT_EQ(link.open(), std::nullopt);
    EXPECT_EQ(link.status().panel(StatusPanel::Port), pty.terminal() + " N 8 1 9600");
    EXPECT_EQ(store.size(), 0u); // the stored choice is left alone

    std::vector<Frame> frames;
    FrameReceiver receiver([&](const Frame& f) { frames.push_back(f); });
    link.setDataHandler([&](std::span<const uint8_t> b, bool carrier) { receiver.feed(b, carrier); });

    const Bytes v = buildFrame({'V', 0, 0, {}});
    link.send(v);
    EXPECT_EQ(pty.receive(v.size()), (Bytes{0x1B, 0x6A, 0x07, 0x56, 0x00, 0x00, 0x00, 0xD4, 0x4F}));

    pty.send(buildFrame({'N', 0, 0, {}}, frame::Direction::FromPanel));
    EXPECT_TRUE(runEventsUntil([&] { return !frames.empty(); }));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, 'N');
}

} // namespace
