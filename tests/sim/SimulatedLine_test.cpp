// The virtual line: bytes take their time at the baud rate and arrive in order.

#include "sim/LinePacing.h"
#include "sim/SimulatedLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvt {
namespace {

// Echoes what it receives and notes when.
class Echo : public LineEndpoint {
public:
    void setSender(Sender sender) override { sender_ = std::move(sender); }
    void receive(std::span<const uint8_t> bytes) override
    {
        received.insert(received.end(), bytes.begin(), bytes.end());
        if (sender_)
            sender_(bytes);
    }
    void tick() override { ++ticks; }
    void lineDropped() override { ++drops; }

    std::vector<uint8_t> received;
    int ticks = 0;
    int drops = 0;

private:
    Sender sender_;
};

TEST(LinePacing, TenBitsAByte)
{
    LinePacing at9600(9600);
    EXPECT_EQ(at9600.byteNanoseconds(), 1'041'666);
    EXPECT_EQ(at9600.arrival(0), 1'041'666);
    EXPECT_EQ(at9600.arrival(0), 2'083'332); // queued behind the first
    EXPECT_EQ(at9600.arrival(10'000'000), 11'041'666);
    LinePacing instant(0);
    EXPECT_EQ(instant.arrival(5), 5);
}

TEST(SimulatedLine, BytesTakeTheirTimeBothWays)
{
    Echo echo;
    SimulatedLine line(echo, 300); // 33.3 ms a byte
    SerialPort& port = line.programPort();
    port.open("sim", 300);
    std::vector<std::pair<int64_t, std::vector<uint8_t>>> heard;
    port.setReceiveHandler([&](std::span<const uint8_t> b) {
        heard.push_back({line.nanoseconds(), {b.begin(), b.end()}});
    });
    const std::vector<uint8_t> bytes{1, 2, 3};
    port.write(bytes);
    line.runTicks(1);
    EXPECT_EQ(echo.received, (std::vector<uint8_t>{1}));
    line.runTicks(4);
    EXPECT_EQ(echo.received, bytes);
    ASSERT_EQ(heard.size(), 3u);
    // The first byte reached the echo after one byte time and came back after another.
    EXPECT_EQ(heard[0].first, 2 * 33'333'333);
    EXPECT_EQ(heard[2].second, std::vector<uint8_t>{3});
    EXPECT_EQ(echo.ticks, 5);
}

TEST(SimulatedLine, ClosingThePortLetsGoOfTheLine)
{
    Echo echo;
    SimulatedLine line(echo);
    line.programPort().open("sim", 9600);
    line.programPort().close();
    EXPECT_EQ(echo.drops, 1);
    const std::vector<uint8_t> bytes{1};
    line.programPort().write(bytes);
    line.runTicks(1);
    EXPECT_TRUE(echo.received.empty());
}

// The far end may close the line, as a pulled-out adapter would: the port closes itself, says
// so, and what was on its way is gone.
TEST(SimulatedLine, ALostDeviceClosesThePortAndSaysSo)
{
    class Closing : public Echo {
    public:
        void setCloser(Closer closer) override { close = std::move(closer); }
        Closer close;
    };
    Closing far;
    SimulatedLine line(far, 300);
    SerialPort& port = line.programPort();
    port.open("sim", 300);
    int lost = 0;
    std::vector<uint8_t> heard;
    port.setLostHandler([&] { ++lost; });
    port.setReceiveHandler([&](std::span<const uint8_t> b) { heard.insert(heard.end(), b.begin(), b.end()); });
    port.write(std::vector<uint8_t>{1, 2, 3});
    line.runTicks(1);
    ASSERT_TRUE(far.close);
    far.close();
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(far.drops, 1);
    line.runTicks(10);
    EXPECT_EQ(far.received, (std::vector<uint8_t>{1}));
    EXPECT_TRUE(heard.empty());
    line.loseDevice(); // once only
    EXPECT_EQ(lost, 1);
}

TEST(SimulatedLine, RunUntilStopsWhenDone)
{
    Echo echo;
    SimulatedLine line(echo);
    EXPECT_TRUE(line.runUntil([&] { return echo.ticks == 3; }, 10));
    EXPECT_EQ(line.ticks(), 3);
    EXPECT_FALSE(line.runUntil([] { return false; }, 10));
    EXPECT_EQ(line.ticks(), 13);
}

} // namespace
} // namespace kvt
