// The poll, link-lost and idle timers, row by row of their rules, in direct and modem mode.

#include "ProtocolRig.h"

namespace kvt::testing {
namespace {

// An emptied reply puts nothing on the line, while the request is still recorded. Tests can
// therefore count and time what was sent to a silent panel.
void dropAllReplies(ProtocolRig& rig)
{
    rig.panel->setReplyTamper([](const Frame&, std::vector<uint8_t>& reply) { reply.clear(); });
}

void dropReplies(ProtocolRig& rig, char command)
{
    // The letter is captured by value because the panel keeps this function after dropReplies has
    // returned.
    rig.panel->setReplyTamper([command](const Frame& request, std::vector<uint8_t>& reply) {
        if (request.command == static_cast<uint8_t>(command))
            reply.clear();
    });
}

std::vector<int64_t> ticksOf(const std::vector<SeenFrame>& frames)
{
    std::vector<int64_t> ticks;
    for (const auto& f : frames)
        ticks.push_back(f.tick);
    return ticks;
}

// The first request leaves at tick 18 and the repeats at 18 + 37 = 55, then 92 and 129. The run
// lasts 18 + 3 * 37 = 129 ticks, so the fourth request falls on its very last tick.
TEST(DirectTimers, StartSendsIdentifyAfter18TicksAndRepeatsItEvery37)
{
    ProtocolRig rig;
    dropAllReplies(rig);
    ASSERT_EQ(rig.protocol->start(), PanelProtocol::StartResult::Started);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Connecting...");
    rig.run(18 + 3 * 37);
    EXPECT_EQ(ticksOf(rig.requests), (std::vector<int64_t>{18, 55, 92, 129}));
    EXPECT_EQ(rig.requestLetters(), "VVVV");
    // Each identify re-arms the idle timer, so an unanswered panel is asked until Stop.
    rig.run(2000);
    EXPECT_EQ(rig.observer.ends, 0);
    // No connection has been identified yet, so there is nothing to sign off from and the end is
    // reported within this call.
    rig.protocol->hangup();
    EXPECT_EQ(rig.observer.ends, 1);
}

TEST(DirectTimers, TenSecondsWithoutAnAnswerTheStatusSaysWhatToCheckAndTheRequestsGoOn)
{
    ProtocolRig rig;
    dropAllReplies(rig);
    ASSERT_EQ(rig.protocol->start(), PanelProtocol::StartResult::Started);
    // The limit is 182 ticks, ten seconds at 18.2 ticks a second. Stopping at 181 and then running
    // one more tick pins the exact moment of the change.
    rig.run(181);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Connecting...");
    rig.run(1);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State),
              "The panel does not answer on /dev/simulated: check the cable, the port and the panel's power.");
    // The new status is only a hint: with a repeat every 37 ticks, the next 100 ticks must bring
    // further requests.
    const size_t asked = rig.requests.size();
    rig.run(100);
    EXPECT_GT(rig.requests.size(), asked);

    // The panel answers at last: the connection goes on as usual.
    rig.panel->setReplyTamper({});
    ASSERT_TRUE(rig.runUntil([&] { return rig.protocol->connected(); }));
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Connected");
}

TEST(DirectTimers, APanelThatAnswersNeverGetsTheNoAnswerStatus)
{
    ProtocolRig rig;
    rig.connect();
    // 400 ticks are well past the 182 after which a silent panel gets the message, so a timer left
    // running after the connection was made would show up here.
    rig.run(400);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State).find("does not answer"), std::string::npos);
    // Nor after Stop, whatever the time.
    rig.protocol->hangup();
    // A connected panel is asked to hang up first, so the end has to be waited for, unlike a stop
    // during identification.
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }));
    rig.run(400);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State).find("does not answer"), std::string::npos);
}

TEST(DirectTimers, AGoodFrameBringsTheNextPollFiveTicksLater)
{
    ProtocolRig rig;
    rig.connect();
    rig.run(30);
    const auto polls = rig.requestsOf('N');
    // At least three polls are needed so that the loop compares two or more gaps. With fewer it
    // could pass without checking anything.
    ASSERT_GE(polls.size(), 3u);
    for (size_t i = 1; i < polls.size(); ++i)
        EXPECT_EQ(polls[i].tick - polls[i - 1].tick, 5);
    EXPECT_EQ(rig.requests[1].tick - rig.requests[0].tick, 5); // identify, then the clock read
}

// Over a network the ticks start afresh at each reply and the next request goes one tick sooner:
// the serial schedule's shortest wait, timed from the reply. Without a driver that can restart the
// ticks, or on a serial line, the wait stays five ticks.
TEST(DirectTimers, OverANetworkTheNextPollIsTimedFromTheReply)
{
    // Only the last row meets all three conditions and gets the shorter wait of 4. In the third
    // row the driver has a restart function but it answers false, so the wait must stay at 5.
    const struct {
        const char* what;
        bool overNetwork;
        bool tickRestart;
        bool tickRunning;
        int64_t gap;
    } cases[] = {
        {"serial line", false, true, true, 5},
        {"network, no tick restart", true, false, true, 5},
        {"network, the tick stopped", true, true, false, 5},
        {"network", true, true, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RigOptions options;
        options.overNetwork = c.overNetwork;
        options.tickRestart = c.tickRestart;
        options.tickRunning = c.tickRunning;
        ProtocolRig rig(options);
        rig.connect();
        rig.run(30);
        const auto polls = rig.requestsOf('N');
        ASSERT_GE(polls.size(), 3u);
        for (size_t i = 1; i < polls.size(); ++i)
            EXPECT_EQ(polls[i].tick - polls[i - 1].tick, c.gap);
        // One restart for each good frame, and only where the ticks can be restarted over a network.
        EXPECT_EQ(rig.tickRestarts.size(), c.gap == 4 ? rig.replies.size() : 0u);
    }
}

TEST(DirectTimers, AnUnansweredReadIsSentAgainFromTheSameCursor)
{
    ProtocolRig rig;
    rig.assign("Misc_Class[0].ZoneScanCount=7");
    rig.connect();
    int dropped = 0;
    rig.panel->setReplyTamper([&](const Frame& request, std::vector<uint8_t>& reply) {
        // The counter is reached only for a read at 0x1040, so the first such reply is lost and
        // the repeated request is answered. Without the counter the read would never get past this
        // address.
        if (request.command == 'E' && request.address == 0x1040 && dropped++ == 0)
            reply.clear();
    });
    ASSERT_TRUE(rig.protocol->fromPanel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.reads == 1; }));
    const auto reads = rig.requestsOf('E');
    ASSERT_GE(reads.size(), 3u);
    EXPECT_EQ(reads[1].address, 0x1040);
    // The same address and count show that the cursor moves on only when a reply has come in. The
    // repeat follows after the usual 37 ticks.
    EXPECT_EQ(reads[2].address, 0x1040);
    EXPECT_EQ(reads[2].count, reads[1].count);
    EXPECT_EQ(reads[2].tick - reads[1].tick, 37);
    EXPECT_EQ(reads.size(), 7u); // 353 bytes in six requests, one of them twice
}

TEST(DirectTimers, TheLinkIsLost364TicksAfterTheLastGoodFrame)
{
    ProtocolRig rig;
    rig.connect();
    rig.run(7);
    // Taken before the replies are dropped, since the limit runs from the last good frame and not
    // from the last request. Repeated polls do not extend it.
    const int64_t lastGood = rig.replies.back().tick;
    dropAllReplies(rig);
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }, 1000));
    EXPECT_EQ(rig.line->ticks() - lastGood, 364);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Disconnected");
    // Meanwhile the unanswered poll was repeated every 37 ticks.
    const auto polls = rig.requestsOf('N');
    // Subtracting 2 needs at least two polls. The 364 ticks of silence hold several repeats at 37
    // ticks apart.
    EXPECT_EQ(polls.back().tick - polls[polls.size() - 2].tick, 37);
}

// The codes 5555 and 1234 differ, so the short idle limit applies: 60 seconds at 18.2 ticks a
// second is 1092 ticks. It is counted from the clock read, the last real operation, and the
// regular N polls do not restart it.
TEST(DirectTimers, IdleForAMinuteEndsTheConnectionWhenTheCodeIsNotAccepted)
{
    RigOptions options;
    options.panel.securityCode = 5555;
    options.siteCode = 1234;
    ProtocolRig rig(options);
    rig.connect();
    const int64_t lastOperation = rig.requestsOf('R').back().tick;
    ASSERT_TRUE(rig.runUntil([&] { return !rig.requestsOf('q').empty(); }, 6000));
    EXPECT_EQ(rig.requestsOf('q').front().tick - lastOperation, 1092);
    rig.run(5);
    EXPECT_EQ(rig.observer.ends, 1);
}

TEST(DirectTimers, IdleForFiveMinutesEndsTheConnectionOnceTheCodeIsAccepted)
{
    ProtocolRig rig;
    rig.connect();
    const int64_t lastOperation = rig.requestsOf('R').back().tick;
    // The accepted code raises the limit to 5 * 1092 = 5460 ticks. The limit of 6000 is given
    // explicitly because the default of 5000 would stop the run too early.
    ASSERT_TRUE(rig.runUntil([&] { return !rig.requestsOf('q').empty(); }, 6000));
    EXPECT_EQ(rig.requestsOf('q').front().tick - lastOperation, 5460);
}

TEST(DirectTimers, HangupWithoutAnAnswerEndsAfter182Ticks)
{
    ProtocolRig rig;
    rig.connect();
    rig.run(3);
    // Only the hang-up goes unanswered here. The connection stays up while the program waits for
    // that answer.
    dropReplies(rig, 'q');
    const int64_t pressed = rig.line->ticks();
    rig.protocol->hangup();
    EXPECT_TRUE(rig.protocol->connected());
    // Hanging up shortens the link-lost wait from 364 ticks to 182, and since idle is set to 364,
    // link-lost runs out first and ends the connection.
    EXPECT_EQ(rig.protocol->timers().linkLost.left(), 182);
    EXPECT_EQ(rig.protocol->timers().idle.left(), 364);
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }, 1000));
    EXPECT_EQ(rig.line->ticks() - pressed, 182);
    EXPECT_GE(rig.requestsOf('q').size(), 2u); // repeated every 37 ticks meanwhile
}

TEST(DirectTimers, StopWhileIdentifyingEndsAtOnce)
{
    ProtocolRig rig;
    dropAllReplies(rig);
    rig.protocol->start();
    // By tick 20 the first identify has gone out at 18, and its repeat is due at 55. The poll
    // timer must be disarmed by the stop, or that repeat would follow. One request in total also
    // shows that no q was sent.
    rig.run(20);
    rig.protocol->hangup();
    EXPECT_EQ(rig.observer.ends, 1);
    EXPECT_FALSE(rig.protocol->timers().poll.armed());
    rig.run(400);
    EXPECT_EQ(rig.requests.size(), 1u);
}

TEST(DirectTimers, ClosingADialogRearmsThePollAt37Ticks)
{
    ProtocolRig rig;
    rig.connect();
    rig.run(2);
    const int64_t closed = rig.line->ticks();
    const size_t before = rig.requests.size();
    // A connected line would otherwise be polled again within five ticks. Closing a dialog starts
    // a full wait of 37, and the first request after it is measured, so an earlier poll left over
    // would fail the test.
    rig.protocol->dialogClosed();
    rig.run(40);
    ASSERT_GT(rig.requests.size(), before);
    EXPECT_EQ(rig.requests[before].tick - closed, 37);
}

class ModemTimers : public ::testing::Test {
protected:
    static RigOptions modemOptions()
    {
        RigOptions options;
        options.modem = true;
        return options;
    }
    // Waits for the dial to report any outcome and then checks that it was a connection. A failed
    // ASSERT returns from dial() alone, so the calling test would still go on.
    void dial()
    {
        ASSERT_EQ(rig.protocol->start(), PanelProtocol::StartResult::Started);
        ASSERT_TRUE(rig.runUntil([&] { return !rig.observer.dials.empty(); }, 2000));
        ASSERT_EQ(rig.observer.dials[0].stage, DialStage::Connected);
    }
    ProtocolRig rig{modemOptions()};
};

TEST_F(ModemTimers, ThePanelsFirstFrameStartsTheExchange)
{
    dial();
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "On-Line");
    ASSERT_EQ(rig.replies.size(), 1u); // the panel's greeting, sent with the connection
    const int64_t greeting = rig.replies[0].tick;
    ASSERT_TRUE(rig.runUntil([&] { return rig.protocol->clockRecord().has_value(); }, 2000));
    EXPECT_EQ(rig.requests[0].command, 'V');
    // Over the modem the next request follows a good frame after 9 ticks, where a direct line
    // takes 5. The greeting counts as such a frame, so it sets off the identify request.
    EXPECT_EQ(rig.requests[0].tick - greeting, 9);
    EXPECT_EQ(rig.requests[1].tick - rig.requests[0].tick, 9);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::Mode), "V21");
}

TEST_F(ModemTimers, WithoutThePanelsFirstFrameNothingIsSent)
{
    rig.panel->setReplyTamper([](const Frame& request, std::vector<uint8_t>& reply) {
        // The greeting answers no request, so it reaches this function with command 0. Dropping
        // only that leaves the panel able to answer, and what is tested is that the program does
        // not speak first.
        if (request.command == 0) // the greeting
            reply.clear();
    });
    dial();
    // 3000 ticks exceed both the link-lost limit of 364 and the short idle limit of 1092. That the
    // connection has not ended shows that neither timer starts before the first frame.
    rig.run(3000);
    EXPECT_TRUE(rig.requests.empty());
    EXPECT_EQ(rig.observer.ends, 0);
}

TEST_F(ModemTimers, NothingIsResentAndTheLinkIsLostAfter364Ticks)
{
    dial();
    ASSERT_TRUE(rig.runUntil([&] { return rig.protocol->clockRecord().has_value(); }, 2000));
    rig.run(20);
    const int64_t lastGood = rig.replies.back().tick;
    dropAllReplies(rig);
    const size_t before = rig.requests.size();
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }, 1000));
    // A direct line would repeat the poll every 37 ticks. Here a single request goes out in the
    // whole wait, and the limit of 364 ticks still counts from the last good frame.
    EXPECT_EQ(rig.requests.size(), before + 1); // the one unanswered poll, never repeated
    EXPECT_EQ(rig.line->ticks() - lastGood, 364);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Off-Line");
}

TEST_F(ModemTimers, TheEndOfTheConnectionHangsTheModemUp)
{
    dial();
    ASSERT_TRUE(rig.runUntil([&] { return rig.protocol->clockRecord().has_value(); }, 2000));
    rig.protocol->hangup();
    // Two waits are needed because the connection ends before the modem has finished hanging up,
    // and the dialogue needs further ticks to reach Idle.
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }, 1000));
    ASSERT_TRUE(rig.runUntil([&] { return rig.link->modem().state() == ModemDialogue::State::Idle; }, 1000));
    EXPECT_EQ(rig.modem->state(), SimulatedModem::State::Command);
}

// No tick has run yet, so this is the state start() itself leaves behind. With the timers off, a
// long dial cannot be taken for a lost link or an idle connection.
TEST(DialTimers, DiallingDisarmsEveryTimer)
{
    RigOptions options;
    options.modem = true;
    ProtocolRig rig(options);
    rig.protocol->start();
    EXPECT_FALSE(rig.protocol->timers().poll.armed());
    EXPECT_FALSE(rig.protocol->timers().linkLost.armed());
    EXPECT_FALSE(rig.protocol->timers().idle.armed());
}

} // namespace
} // namespace kvt::testing
