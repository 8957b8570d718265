// Replies a panel should never send: damaged frames, garbage, and lengths that do not fit.

#include "ProtocolRig.h"

#include "link/FrameWriter.h"
#include "protocol/RequestFrames.h"

namespace kvt::testing {
namespace {

// Alters the simulated panel's replies on their way back and checks how the protocol copes. The
// tamper hook sees each request with the finished bytes of its reply. Damage to raw bytes must be
// dropped by the receiver and cured by asking again, with no fault reported. To get past the
// receiver, a reply is parsed, changed and built again as a well-formed frame; a length that does
// not fit must then end the connection with one fault. Repeated, empty or unasked replies must do
// no harm.
std::vector<uint8_t> fromPanel(Frame f)
{
    // A count of 0 means "not set" and is filled in from the data. Any other count is kept, even
    // where it disagrees with the data.
    f.count = f.count != 0 ? f.count : static_cast<uint8_t>(f.data.size());
    return buildFrame(f, frame::Direction::FromPanel);
}

TEST(HostileReplies, ADamagedIdentifyReplyIsDroppedAndAskedForAgain)
{
    ProtocolRig rig;
    int damaged = 0;
    rig.panel->setReplyTamper([&](const Frame& request, std::vector<uint8_t>& reply) {
        // The counter moves only on identify requests, so just the first reply has its bit flipped
        // and the repeat gets through.
        if (request.command == 'V' && damaged++ == 0)
            reply[10] ^= 0x01;
    });
    ASSERT_EQ(rig.protocol->start(), PanelProtocol::StartResult::Started);
    ASSERT_TRUE(rig.runUntil([&] { return rig.protocol->connected(); }));
    const auto identifies = rig.requestsOf('V');
    ASSERT_EQ(identifies.size(), 2u);
    // The repeat comes at the request's usual interval; the damaged frame does not bring it
    // forward.
    EXPECT_EQ(identifies[1].tick - identifies[0].tick, 37);
    EXPECT_TRUE(rig.observer.faults.empty());
}

TEST(HostileReplies, GarbageAroundAFrameDoesNotHideIt)
{
    ProtocolRig rig;
    rig.panel->setReplyTamper([](const Frame& request, std::vector<uint8_t>& reply) {
        if (request.command != 'V')
            return;
        // False starts: a doubled 0x1B, one followed by a wrong byte, and last 0x1B 0xA6, the way
        // a real reply opens. The receiver must give that one up and still find the true frame
        // right behind it.
        const std::vector<uint8_t> before{0x00, 0x1B, 0x1B, 0x42, 0xA6, 0xFF, 0x1B, 0xA6, 0x02};
        reply.insert(reply.begin(), before.begin(), before.end());
        // A lone start byte is left waiting when the next reply, the clock's, comes in.
        reply.push_back(0x1B);
    });
    rig.connect();
    EXPECT_TRUE(rig.observer.faults.empty());
}

struct HostileCase {
    const char* name;
    char operation; // what is under way when the reply comes: 'V', 'E' (image), 'F' (events), 'e', 's', 'R', 'M'
    // Rewrites the reply to the first request of the operation's command.
    std::function<std::vector<uint8_t>(const Frame& request, std::vector<uint8_t> reply)> rewrite;
    // The texts hold the numbers concerned, which shows that the intended check ended the
    // connection and not some other.
    std::string reason; // part of the message the connection ends with
};

// Expects one whole frame starting at the first byte. Its fields can then be changed singly and
// the frame built again.
Frame parsed(const std::vector<uint8_t>& bytes)
{
    const SeenFrame f = parseFrame(bytes, 0);
    Frame out;
    out.command = static_cast<uint8_t>(f.command);
    out.address = f.address;
    out.count = f.count;
    out.data = f.data;
    return out;
}

class HostileReplyTest : public ::testing::TestWithParam<HostileCase> {};

class NullRealTime : public RealTimeMonitorView {
    void Refresh(const LiveState&) override {}
    void ActionDone() override {}
};

TEST_P(HostileReplyTest, EndsTheConnectionWithAClearMessage)
{
    const HostileCase& c = GetParam();
    ProtocolRig rig;
    rig.assign("Misc_Class[0].ZoneScanCount=7"); // so that a read has something to fetch
    const char command = c.operation == 'F' ? 'E' : c.operation;
    bool rewritten = false;
    // Connecting itself sends 'V' and 'R'. Except for the identify case, the rewrite therefore
    // waits until the connection is up; otherwise the 'R' case would spoil the connection's own
    // clock reading.
    bool armed = c.operation == 'V';
    rig.panel->setReplyTamper([&](const Frame& request, std::vector<uint8_t>& reply) {
        if (armed && !rewritten && request.command == static_cast<uint8_t>(command)) {
            rewritten = true;
            reply = c.rewrite(request, reply);
        }
    });
    // Declared out here because the monitor goes on using it while the clock runs below.
    NullRealTime view;
    if (c.operation == 'V') {
        ASSERT_EQ(rig.protocol->start(), PanelProtocol::StartResult::Started);
    } else {
        rig.connect();
        armed = true;
        switch (c.operation) {
        case 'E': ASSERT_TRUE(rig.protocol->fromPanel()); break;
        case 'F': ASSERT_TRUE(rig.protocol->obtainEvents()); break;
        case 'e': ASSERT_TRUE(rig.protocol->toPanel()); break;
        case 's': ASSERT_TRUE(rig.protocol->update()); break;
        case 'R': ASSERT_TRUE(rig.protocol->synchClock()); break;
        case 'M': ASSERT_TRUE(rig.protocol->openRealTimeMonitor(view)); break;
        default: FAIL();
        }
    }
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }, 2000));
    ASSERT_EQ(rig.observer.faults.size(), 1u);
    EXPECT_NE(rig.observer.faults[0].find(c.reason), std::string::npos) << rig.observer.faults[0];
    EXPECT_FALSE(rig.protocol->connected());
    EXPECT_EQ(rig.protocol->image(), nullptr);
}

// Size and count are set apart so that they can disagree: 10 and 20 make a frame that promises
// twice what it carries. Data is cut or filled with 0x55 to the size.
std::vector<uint8_t> withData(const std::vector<uint8_t>& reply, size_t size, uint8_t count)
{
    Frame f = parsed(reply);
    f.data.resize(size, 0x55);
    f.count = count;
    return buildFrame(f, frame::Direction::FromPanel);
}

// Several rows miss their limit by one, where a wrong comparison would show: 65 for 64, 33 for 32,
// 13 for 14, 42 for 43, and an image of 1798 for 1797.
INSTANTIATE_TEST_SUITE_P(
    Replies, HostileReplyTest,
    ::testing::Values(
        HostileCase{"ShortIdentify", 'V', [](const Frame&, auto r) { return withData(r, 27, 27); }, "27 data bytes"},
        HostileCase{"ImagePastItsEnd", 'V',
                    [](const Frame&, auto r) {
                        Frame f = parsed(r);
                        writeU16(f.data, identify::kImageLengthOffset, 1798);
                        return fromPanel(f);
                    },
                    "image of 1798 bytes"},
        HostileCase{"ReadCountAboveTheRequest", 'F', [](const Frame&, auto r) { return withData(r, 64, 65); },
                    "65 bytes where 64 were asked for"},
        HostileCase{"ReadCountAboveItsData", 'E', [](const Frame&, auto r) { return withData(r, 10, 20); },
                    "carries 10"},
        HostileCase{"WriteCountAboveTheRequest", 'e',
                    [](const Frame&, auto r) {
                        Frame f = parsed(r);
                        f.count = 33;
                        return buildFrame(f, frame::Direction::FromPanel);
                    },
                    "where 32 were asked for"},
        HostileCase{"ShortCheckValues", 's', [](const Frame&, auto r) { return withData(r, 9, 9); }, "check values"},
        HostileCase{"ShortClock", 'R', [](const Frame&, auto r) { return withData(r, 13, 13); }, "14"},
        HostileCase{"ShortLiveState", 'M', [](const Frame&, auto r) { return withData(r, 42, 42); }, "43"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileReplies, TheLastEventRequestRefusesAFullFrame)
{
    // The last of the 29 event requests asks for 2 bytes; 64 would run past the buffer.
    ProtocolRig rig;
    rig.panel->setReplyTamper([](const Frame& request, std::vector<uint8_t>& reply) {
        // A count of 2 picks out the last request. The reply agrees with itself, 64 bytes and a
        // count of 64, so only comparing it with the request can catch it.
        if (request.command == 'E' && request.count == 2)
            reply = withData(reply, 64, 64);
    });
    rig.connect();
    ASSERT_TRUE(rig.protocol->obtainEvents());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }, 2000));
    // The blocks already read are not handed over as a result.
    EXPECT_EQ(rig.observer.eventReads, 0);
    ASSERT_EQ(rig.observer.faults.size(), 1u);
    EXPECT_NE(rig.observer.faults[0].find("where 2 were asked for"), std::string::npos);
}

TEST(HostileReplies, AnAnswerRepeatedIsTakenOnce)
{
    // A reply that comes twice (a request sent again while the first answer was on its way) must
    // not move the cursor twice.
    ProtocolRig rig;
    rig.panel->setReplyTamper([](const Frame& request, std::vector<uint8_t>& reply) {
        if (request.command == 'E') {
            // The copy is needed because inserting a vector's own range into itself is not
            // allowed; growth would invalidate the iterators.
            const std::vector<uint8_t> once = reply;
            reply.insert(reply.end(), once.begin(), once.end());
        }
    });
    rig.connect();
    ASSERT_TRUE(rig.protocol->obtainEvents());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.eventReads == 1; }, 2000));
    // A cursor moved twice would leave gaps, so equality with the panel's events proves the point.
    EXPECT_EQ(*rig.observer.events, rig.panel->events());
    EXPECT_TRUE(rig.observer.faults.empty());
}

TEST(HostileReplies, AReadOfNothingIsAskedAgain)
{
    // A reply that carries no bytes moves nothing: the same request goes out again.
    ProtocolRig rig;
    int emptied = 0;
    rig.panel->setReplyTamper([&emptied](const Frame& request, std::vector<uint8_t>& reply) {
        if (request.command == 'E' && emptied < 3) {
            ++emptied;
            reply = withData(reply, 0, 0);
        }
    });
    rig.connect();
    ASSERT_TRUE(rig.protocol->obtainEvents());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.eventReads == 1; }, 4000));
    EXPECT_EQ(*rig.observer.events, rig.panel->events());
    EXPECT_TRUE(rig.observer.faults.empty());
    // The 29 requests of a full read, plus one repeat for each of the three emptied replies.
    EXPECT_EQ(rig.requestsOf('E').size(), 29u + 3u);
}

TEST(HostileReplies, ReadRepliesWithNoReadUnderWayAreIgnored)
{
    ProtocolRig rig;
    rig.connect();
    // The reply is well formed and the connection is up; only a read to match it is lacking.
    rig.panel->receive(buildFrame(readRequest(0x1000, 64)));
    rig.run(10);
    EXPECT_TRUE(rig.observer.faults.empty());
    EXPECT_TRUE(rig.protocol->connected());
}

TEST(HostileReplies, FramesWithoutCarrierAreNotSeen)
{
    ProtocolRig rig;
    rig.line->setCarrier(false);
    rig.protocol->start();
    rig.run(200);
    EXPECT_FALSE(rig.protocol->connected());
    // At 37 ticks apart, five requests span 148 ticks; a sixth would come 185 after the first,
    // past the end of this run.
    EXPECT_EQ(rig.requestsOf('V').size(), 5u); // asked again and again, never heard
}

} // namespace
} // namespace kvt::testing
