// One connection for one operation, as the command line runs it.

#include "ProtocolRig.h"
#include "SessionRun.h"

#include "link/FrameWriter.h"
#include "protocol/PanelSession.h"
#include "protocol/RequestFrames.h"

namespace kvt::testing {
namespace {

// The letters are the whole exchange: V identifies, R reads the clock and q hangs up. Only the
// date part of the clock is compared, so the time of day does not matter.
TEST(Session, InfoIdentifiesReadsTheClockAndEnds)
{
    ProtocolRig rig;
    PanelSession session(*rig.protocol, LinkMode::Direct, PanelSession::Operation::Info);
    const SessionRun run = runSession(rig, session);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.failure, std::nullopt);
    ASSERT_TRUE(session.identity());
    EXPECT_EQ(session.identity()->version, 620);
    EXPECT_TRUE(session.codeAccepted());
    ASSERT_TRUE(session.panelClock());
    EXPECT_EQ(session.panelClock()->substr(0, 10), "15/03/2024");
    EXPECT_EQ(rig.requestLetters(), "VRq");
    EXPECT_NE(std::find(run.progress.begin(), run.progress.end(), "Panel Version 6.20"), run.progress.end());
}

// The panel expects 99 and the rig offers its default 0. For Info this is a result to show and not
// a failure, so failure stays empty and codeAccepted() carries the answer.
TEST(Session, InfoShowsACodeThatIsNotAccepted)
{
    RigOptions options;
    options.panel.securityCode = 99;
    ProtocolRig rig(options);
    PanelSession session(*rig.protocol, LinkMode::Direct, PanelSession::Operation::Info);
    const SessionRun run = runSession(rig, session);
    EXPECT_EQ(run.failure, std::nullopt);
    EXPECT_FALSE(session.codeAccepted());
}

TEST(Session, OtherOperationsFailWhenTheCodeIsNotAccepted)
{
    RigOptions options;
    options.panel.securityCode = 99;
    ProtocolRig rig(options);
    PanelSession session(*rig.protocol, LinkMode::Direct, PanelSession::Operation::Read);
    const SessionRun run = runSession(rig, session);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.failure, "the panel did not accept the security code");
    // No read request may go out before the code is accepted, yet the session still hangs up
    // properly, so q is the last letter.
    EXPECT_TRUE(rig.requestsOf('E').empty());
    EXPECT_EQ(rig.requestLetters().back(), 'q');
}

TEST(Session, EventsAreObtained)
{
    ProtocolRig rig;
    PanelSession session(*rig.protocol, LinkMode::Direct, PanelSession::Operation::ReadEvents);
    const SessionRun run = runSession(rig, session);
    EXPECT_EQ(run.failure, std::nullopt);
    EXPECT_EQ(session.events(), rig.panel->events());
    // The meter's values arrive as progress lines, so a value from the middle of the transfer
    // shows that progress was reported along the way.
    EXPECT_NE(std::find(run.progress.begin(), run.progress.end(), "50%"), run.progress.end());
}

TEST(Session, MonitorTakesTheSnapshotsAskedFor)
{
    ProtocolRig rig;
    // The last argument is the number of snapshots. The session hangs up right after the third, so
    // the letters show three M and no fourth poll.
    PanelSession session(*rig.protocol, LinkMode::Direct, PanelSession::Operation::Monitor, 3);
    int shown = 0;
    session.setSnapshotHandler([&](const LiveState&) { ++shown; });
    const SessionRun run = runSession(rig, session);
    EXPECT_EQ(run.failure, std::nullopt);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(rig.requestLetters(), "VRMMMq");
}

// The protocol by itself repeats the identify request until it is told to stop, so giving up has
// to come from the session. The bound of 400 ticks is only an upper limit, not the exact moment.
TEST(Session, APanelThatNeverAnswersIsGivenUp)
{
    ProtocolRig rig;
    rig.panel->setReplyTamper([](const Frame&, std::vector<uint8_t>& reply) { reply.clear(); });
    PanelSession session(*rig.protocol, LinkMode::Direct, PanelSession::Operation::Info);
    const SessionRun run = runSession(rig, session);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.failure, "the panel did not answer");
    EXPECT_LT(rig.line->ticks(), 400);
}

TEST(Session, APanelThatAnswersWithoutProgressIsGivenUp)
{
    // Every read request answered with an idle poll: the protocol would ask for ever.
    ProtocolRig rig;
    rig.assign("Misc_Class[0].ZoneScanCount=7");
    // The substitute is a well-formed frame from the panel, so to the link timers the panel looks
    // alive. Only the session's own watch on progress can end this, and its message differs from
    // the one for a panel that is silent from the start.
    rig.panel->setReplyTamper([](const Frame& request, std::vector<uint8_t>& reply) {
        if (request.command == 'E')
            reply = buildFrame(plainRequest('N'), frame::Direction::FromPanel);
    });
    PanelSession session(*rig.protocol, LinkMode::Direct, PanelSession::Operation::Read);
    const SessionRun run = runSession(rig, session);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.failure, "the panel stopped answering");
}

// The panel identifies itself as type 7, which the program does not accept. The text meant for the
// user becomes the session's failure, word for word.
TEST(Session, AnIncompatiblePanelFailsWithItsMessage)
{
    RigOptions options;
    options.panel.panelType = 7;
    ProtocolRig rig(options);
    PanelSession session(*rig.protocol, LinkMode::Direct, PanelSession::Operation::Info);
    const SessionRun run = runSession(rig, session);
    EXPECT_EQ(run.failure, "The Panel is NOT Compatible With this Version of the Program!");
}

// The end of the connection is not yet the end of the session: the modem must hang up first. Both
// ends are checked, the program's dialogue being Idle and the simulated modem back in its command
// state.
TEST(Session, OverAModemTheSessionEndsWhenTheModemHasHungUp)
{
    RigOptions options;
    options.modem = true;
    options.baud = 300;
    ProtocolRig rig(options);
    rig.assign("Misc_Class[0].ZoneScanCount=7");
    PanelSession session(*rig.protocol, LinkMode::Modem, PanelSession::Operation::Write);
    const SessionRun run = runSession(rig, session);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.failure, std::nullopt);
    EXPECT_EQ(rig.link->modem().state(), ModemDialogue::State::Idle);
    EXPECT_EQ(rig.modem->state(), SimulatedModem::State::Command);
    EXPECT_NE(std::find(run.progress.begin(), run.progress.end(), "Off-Line"), run.progress.end());
    // The assigned value 7 is found in the panel's own memory, which proves that the write arrived
    // and was not merely reported as done.
    EXPECT_EQ(rig.panel->memory()[162], 7);
}

TEST(Session, AFailedDialFails)
{
    RigOptions options;
    options.modem = true;
    ProtocolRig rig(options);
    // Clearing the number after the rig is built still takes effect, because the protocol looks at
    // the rig's details when it dials. Nothing is dialled, and the session reports the reason as
    // its failure.
    rig.details.phone.clear();
    PanelSession session(*rig.protocol, LinkMode::Modem, PanelSession::Operation::Info);
    const SessionRun run = runSession(rig, session);
    EXPECT_EQ(run.failure, "there is no phone number to dial");
}

} // namespace
} // namespace kvt::testing
