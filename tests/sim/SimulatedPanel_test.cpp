// The simulated panel's answers, byte by byte.

#include "events/EventList.h"
#include "link/FrameLayout.h"
#include "link/FrameReceiver.h"
#include "link/FrameWriter.h"
#include "protocol/RequestFrames.h"
#include "sim/FactoryImage.h"
#include "sim/SimulatedPanel.h"
#include "util/Crc16.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvt {
namespace {

// Requests are built as real frames and the replies go through a real FrameReceiver, so framing is
// tested along with the answers. The panel answers within receive(), which is why ask() can return
// the replies at once.
class SimulatedPanelTest : public ::testing::Test {
protected:
    SimulatedPanelTest()
    {
        config.securityCode = 1234;
        // Two seconds before midnight at the end of a Friday, so that a few ticks carry the clock
        // over into a new day.
        config.clock = {2024, 3, 15, 23, 59, 58};
        panel = std::make_unique<SimulatedPanel>(config);
        panel->setSender([this](std::span<const uint8_t> bytes) { receiver.feed(bytes, true); });
    }

    // Sends one request and returns the reply frames it caused.
    std::vector<Frame> ask(const Frame& request)
    {
        replies.clear();
        panel->receive(buildFrame(request));
        return replies;
    }
    // For requests that must bring exactly one reply. If none came, the test is marked as failed
    // and an empty frame is returned; callers that index its data should check the size first.
    Frame askOne(const Frame& request)
    {
        const auto r = ask(request);
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? Frame{} : r[0];
    }

    SimulatedPanelConfig config;
    std::unique_ptr<SimulatedPanel> panel;
    std::vector<Frame> replies;
    FrameReceiver receiver{[this](const Frame& f) { replies.push_back(f); }};
};

TEST_F(SimulatedPanelTest, IdentifiesItselfWithItsOwnCheckValuesAndCode)
{
    const Frame reply = askOne(plainRequest('V'));
    EXPECT_EQ(reply.command, 'V');
    // The 28 bytes are 10 of identification, five check values of two bytes each, and 8 places for
    // the code.
    ASSERT_EQ(reply.data.size(), 28u);
    const std::vector<uint8_t> head(reply.data.begin(), reply.data.begin() + 10);
    EXPECT_EQ(head, (std::vector<uint8_t>{0x6C, 0x02, 0x06, 0x00, 0x10, 0x05, 0x07, 0x00, 0x08, 0x01}));
    const ImageBytes image = factoryDefaultImage();
    // The first block is the first 353 bytes of the image; its check value is sent low byte first.
    const uint16_t block1 = Crc16Block(std::span(image).first(353));
    EXPECT_EQ(reply.data[10], block1 & 0xFF);
    EXPECT_EQ(reply.data[11], block1 >> 8);
    const std::vector<uint8_t> code(reply.data.begin() + 20, reply.data.end());
    // One digit to a byte, with the unused places filled with 0xFF: 1234 becomes 1, 2, 3, 4 and
    // four fillers.
    EXPECT_EQ(code, (std::vector<uint8_t>{1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(SimulatedPanelTest, ReadsItsImageAndEventsAtTheirAddresses)
{
    const ImageBytes image = factoryDefaultImage();
    // The image starts at panel address 0x1000, so offset 936 is read at 0x1000 + 936. The event
    // buffer has its own address, 0x0800, used below.
    Frame reply = askOne(readRequest(0x1000 + 936, 64));
    EXPECT_EQ(reply.address, 0x1000 + 936);
    EXPECT_EQ(reply.count, 64);
    EXPECT_TRUE(std::equal(reply.data.begin(), reply.data.end(), image.begin() + 936));

    reply = askOne(readRequest(0x0800, 2));
    EXPECT_EQ(reply.data, (std::vector<uint8_t>{panel->events()[0], panel->events()[1]}));

    // Past the image: what no memory backs reads as 0xFF.
    reply = askOne(readRequest(0x1000 + 1795, 4));
    // Offsets 1795 and 1796 are the image's last two bytes, so the read runs over the end by two.
    EXPECT_EQ(reply.data, (std::vector<uint8_t>{image[1795], image[1796], 0xFF, 0xFF}));
}

TEST_F(SimulatedPanelTest, AWriteChangesItsMemoryAndItsCheckValues)
{
    const BlockChecks before = panel->checks();
    const std::vector<uint8_t> bytes{1, 2, 3};
    // Offset 400 lies beyond the 353 bytes of the first block, so the first check value must stay
    // and the second must change.
    const Frame reply = askOne(writeRequest(0x1000 + 400, bytes));
    EXPECT_EQ(reply.command, 'e');
    EXPECT_EQ(reply.count, 3);
    EXPECT_EQ(panel->memory()[400], 1);
    EXPECT_EQ(panel->memory()[402], 3);
    EXPECT_EQ(panel->checks()[0], before[0]);
    EXPECT_NE(panel->checks()[1], before[1]);
    // Outside the image nothing changes, not even the event buffer.
    const EventBuffer events = panel->events();
    askOne(writeRequest(0x0800, bytes));
    EXPECT_EQ(panel->events(), events);
}

TEST_F(SimulatedPanelTest, TakesANewCodeAndAnswersWithItsCheckValues)
{
    const Frame reply = askOne(securityCodeRequest(987));
    EXPECT_EQ(panel->securityCode(), 987u);
    ASSERT_EQ(reply.data.size(), 10u);
    const BlockChecks checks = panel->checks();
    // Joins the two bytes of each of the five check values, low byte first.
    for (size_t b = 0; b < 5; ++b)
        EXPECT_EQ(reply.data[2 * b] | (reply.data[2 * b + 1] << 8), checks[b]);
}

TEST_F(SimulatedPanelTest, ItsClockRunsOnTicksAndCanBeSet)
{
    // The reply holds the weekday, the minutes since midnight with the low byte first, then
    // second, day, month and two-digit year. For 23:59 that is 23 * 60 + 59 = 1439 = 0x059F, sent
    // as 0x9F, 0x05. Friday is 6, so Sunday counts as 1.
    Frame reply = askOne(plainRequest('R'));
    // Friday 15/03/2024 23:59:58
    EXPECT_EQ(reply.data, (std::vector<uint8_t>{6, 0x9F, 0x05, 58, 15, 3, 24, 0, 0, 0, 0, 0, 0, 0}));
    for (int i = 0; i < 37; ++i) // 2.035 s: past midnight
        panel->tick();
    reply = askOne(plainRequest('R'));
    EXPECT_EQ(reply.data, (std::vector<uint8_t>{7, 0x00, 0x00, 0, 16, 3, 24, 0, 0, 0, 0, 0, 0, 0}));

    // Monday 1 January 1990, 01:00:30, since 0x3C is 60 minutes. The seven bytes after the year
    // are not zero, so the comparison below shows that the panel stores and returns them too.
    const ClockRecord record{2, 0x3C, 0x00, 30, 1, 1, 90, 5, 3, 2, 5, 10, 3, 0x80};
    EXPECT_EQ(askOne(clockRequest(record)).command, 'r');
    reply = askOne(plainRequest('R'));
    EXPECT_EQ(reply.data, std::vector<uint8_t>(record.begin(), record.end()));
    EXPECT_EQ(panel->clock().year, 1990);
}

TEST_F(SimulatedPanelTest, RefusesAClockThatDoesNotExist)
{
    const ClockRecord record{2, 0x3C, 0x00, 30, 30, 2, 24, 0, 0, 0, 0, 0, 0, 0}; // 30 February
    askOne(clockRequest(record));
    // The configured day is still there, so the impossible date was not taken over.
    EXPECT_EQ(panel->clock().day, 15);
}

TEST_F(SimulatedPanelTest, HoldsSampleEventsUntilCleared)
{
    EventList list;
    list.Decode(panel->events());
    ASSERT_EQ(list.count(), 7u);
    EXPECT_EQ(list.lines()[0].code, 72);
    EXPECT_EQ(askOne(plainRequest('f')).command, 'f');
    // Clearing leaves the whole buffer in its value-initialised state, not just an empty list.
    EXPECT_EQ(panel->events(), EventBuffer{});
}

TEST_F(SimulatedPanelTest, AnswersTheMonitorsWithRecordsOfTheirSize)
{
    EXPECT_EQ(askOne(plainRequest('M')).data.size(), 43u);
    EXPECT_EQ(askOne(plainRequest('L')).data.size(), 33u);
    EXPECT_EQ(askOne(keypadStatusRequest(2)).data.size(), 42u);
    EXPECT_EQ(askOne(keypadStatusRequest(2)).data[0], 2);
    // Zone 5 has index 4 counted from 0, so its bit is 1 << 4 = 0x10. The live record then shows
    // the same bit in byte 40 and sets the top bit of the zone's own byte, at 5 + 4.
    const ActionRecord bypassZone5{0, 0, 0, 0, 0, 0x10, 0, 0, 0};
    EXPECT_EQ(askOne(actionRequest(bypassZone5)).command, 'p');
    const Frame live = askOne(plainRequest('M'));
    EXPECT_EQ(live.data[40], 0x10);
    EXPECT_EQ(live.data[5 + 4] & 0x80, 0x80);
}

TEST_F(SimulatedPanelTest, AnswersThePollAndTheEndAndNothingElse)
{
    EXPECT_EQ(askOne(plainRequest('N')).command, 'N');
    EXPECT_EQ(askOne(plainRequest('q')).command, 'q');
    EXPECT_TRUE(ask(plainRequest('Z')).empty());
    // Frames in the panel's own direction are not requests.
    replies.clear();
    // The command is one the panel answers, so only the direction can be the reason for its
    // silence.
    panel->receive(buildFrame(plainRequest('V'), frame::Direction::FromPanel));
    EXPECT_TRUE(replies.empty());
}

TEST(SimulatedPanelConfig, RefusesMemoryThatDoesNotFit)
{
    SimulatedPanelConfig overlapping;
    // The image covers 1797 bytes from 0x1000, up to 0x1704, so an event buffer at 0x1100 would
    // lie inside it.
    overlapping.eventAddress = 0x1100;
    EXPECT_THROW(SimulatedPanel{overlapping}, std::invalid_argument);
    SimulatedPanelConfig pastTheEnd;
    // 0xF900 + 1797 is 0x10005, five bytes past what a 16-bit address can reach.
    pastTheEnd.imageAddress = 0xF900;
    EXPECT_THROW(SimulatedPanel{pastTheEnd}, std::invalid_argument);
    SimulatedPanelConfig longCode;
    // Nine digits, while the identification reply has places for eight.
    longCode.securityCode = 123456789;
    EXPECT_THROW(SimulatedPanel{longCode}, std::invalid_argument);
}

} // namespace
} // namespace kvt
