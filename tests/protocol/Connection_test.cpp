// Starting a connection, identification, the security code, the clock and ending.

#include "ProtocolRig.h"

#include "link/FrameWriter.h"
#include "link/TextLineTrace.h"
#include "protocol/RequestFrames.h"

#include <sstream>

namespace kvt::testing {
namespace {

// Drives the protocol object against a simulated panel on the rig's stepped clock. A typical test
// fills in the options, builds the rig, connects, then begins an operation and runs the clock
// until its result shows. A call such as update() or synchClock() only begins the work, so its
// requests are looked at after the clock has moved. Results are read from three sides: the
// recorded requests, the observer's record of what the window would be told, and the simulated
// panel's own state.
TEST(Connection, IdentifiesThenReadsTheClock)
{
    ProtocolRig rig;
    rig.connect();
    // The identify command first, then the panel's clock, before anything else.
    EXPECT_EQ(rig.requestLetters().substr(0, 2), "VR");
    ASSERT_EQ(rig.observer.identities.size(), 1u);
    const PanelIdentity& id = rig.observer.identities[0];
    EXPECT_EQ(id.version, 620);
    EXPECT_EQ(id.type, 6);
    // HostileReplies sends a reply claiming 1798, one byte more than this, and there the
    // connection must end.
    EXPECT_EQ(id.imageLength, 1797);
    EXPECT_EQ(id.checks, rig.panel->checks());
    EXPECT_EQ(rig.observer.version, "Panel Version 6.20");
    // The panel's clock started at 09:00:00 and has run for about a second and a half.
    ASSERT_TRUE(rig.observer.clock.has_value());
    EXPECT_EQ(formatPanelClock(*rig.observer.clock).substr(0, 16), "15/03/2024 09:00");
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Connected");
    EXPECT_TRUE(rig.protocol->image() != nullptr);
}

// The last two digits follow the point and are padded with zeros, so 620 gives "6.20". A whole
// part of zero is left out, so 5 gives ".05" and not "0.05".
TEST(Connection, FormatsTheVersionAsTheWindowShowsIt)
{
    EXPECT_EQ(formatPanelVersion(620), "6.20");
    EXPECT_EQ(formatPanelVersion(1234), "12.34");
    EXPECT_EQ(formatPanelVersion(5), ".05");
    EXPECT_EQ(formatPanelVersion(100), "1.00");
}

// A code of 0 stands for no code. The name becomes part of the test's name, so it must be unique
// and hold no spaces.
struct CodeCase {
    const char* name;
    uint32_t panelCode;
    uint32_t siteCode;
    bool accepted;
    uint32_t codeSentNext;
};

class CodeAcceptanceTest : public ::testing::TestWithParam<CodeCase> {};

// The code is accepted when the panel has none or when both are equal. A panel without one takes
// the site's, so 0 against 1234 leaves panelCode() at 1234. Otherwise the panel's own stays: 5555
// against 1234 is refused and still gives 5555. A site without a code gets no such allowance.
TEST_P(CodeAcceptanceTest, FollowsTheRules)
{
    const CodeCase& c = GetParam();
    RigOptions options;
    options.panel.securityCode = c.panelCode;
    options.siteCode = c.siteCode;
    ProtocolRig rig(options);
    rig.connect();
    EXPECT_EQ(rig.protocol->codeAccepted(), c.accepted);
    EXPECT_EQ(rig.protocol->panelCode(), c.codeSentNext);
    const ConnectionCommands& commands = rig.observer.commands;
    for (bool enabled : {commands.fromPanel, commands.toPanel, commands.synchClock, commands.obtainEvents,
                         commands.realTime, commands.keypadActivity})
        EXPECT_EQ(enabled, c.accepted);
    // Update stays enabled after a refusal because it compares the codes again, which is how a
    // corrected code gets accepted without a new connection.
    EXPECT_TRUE(commands.update);
    EXPECT_EQ(rig.protocol->fromPanel(), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeAcceptanceTest,
                         ::testing::Values(CodeCase{"Same", 1234, 1234, true, 1234},
                                           CodeCase{"PanelHasNone", 0, 1234, true, 1234},
                                           CodeCase{"BothNone", 0, 0, true, 0},
                                           CodeCase{"Different", 5555, 1234, false, 5555},
                                           CodeCase{"SiteHasNone", 5555, 0, false, 5555}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Connection, UpdateSendsTheEditedCodeAndTheNextConnectionReportsIt)
{
    RigOptions options;
    options.panel.securityCode = 0;
    options.siteCode = 1234;
    ProtocolRig rig(options);
    rig.connect();
    ASSERT_TRUE(rig.protocol->codeAccepted());

    rig.details.securityCode = 42; // edited after acceptance
    ASSERT_TRUE(rig.protocol->update());
    ASSERT_TRUE(rig.runUntilIdle());
    const auto sent = rig.requestsOf('s');
    ASSERT_EQ(sent.size(), 1u);
    // The code travels as eight bytes, one decimal digit in each with the first digit leading, and
    // 0xFF fills the unused places: 42 becomes 4, 2 and six fillers.
    EXPECT_EQ(sent[0].data, (std::vector<uint8_t>{4, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(rig.observer.codesSent, 1);
    EXPECT_EQ(rig.panel->securityCode(), 42u);

    rig.protocol->hangup();
    // The hang-up takes an exchange with the panel, so the clock must run until the end is
    // reported before connecting again.
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }));
    rig.protocol->setRights(allRights());
    rig.connect();
    // The first identification reported 0; back() is the second one. This time the code is
    // accepted because 42 equals 42, not because the panel has none.
    EXPECT_EQ(rig.observer.identities.back().securityCode, 42u);
    EXPECT_TRUE(rig.protocol->codeAccepted());
}

TEST(Connection, UpdateIsRefusedWhileTheCodeIsNotAccepted)
{
    RigOptions options;
    options.panel.securityCode = 5555;
    options.siteCode = 1234;
    ProtocolRig rig(options);
    rig.connect();
    EXPECT_FALSE(rig.protocol->update());
    rig.details.securityCode = 5555; // corrected: Update's own re-evaluation accepts it
    EXPECT_TRUE(rig.protocol->update());
    ASSERT_TRUE(rig.runUntilIdle());
    // Counted over both calls: the refused one sent nothing.
    EXPECT_EQ(rig.requestsOf('s').size(), 1u);
}

TEST(Connection, APanelOfAnotherTypeIsRefused)
{
    RigOptions options;
    options.panel.panelType = 5;
    ProtocolRig rig(options);
    // Started means only that the attempt is under way. The panel's type is known once its reply
    // arrives, so the refusal comes later through the observer.
    ASSERT_EQ(rig.protocol->start(), PanelProtocol::StartResult::Started);
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }));
    ASSERT_EQ(rig.observer.messages.size(), 1u);
    EXPECT_EQ(rig.observer.messages[0].text, "The Panel is NOT Compatible With this Version of the Program!");
    EXPECT_EQ(rig.observer.messages[0].caption, "Incorrect Panel");
    EXPECT_EQ(rig.observer.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(rig.protocol->connected());
    EXPECT_EQ(rig.protocol->image(), nullptr);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Disconnected");
    rig.run(100);
    EXPECT_EQ(rig.requestLetters(), "V"); // nothing more is sent
}

TEST(Connection, HangupSendsTheEndOfConnectionAndItsReplyEndsIt)
{
    ProtocolRig rig;
    rig.connect();
    rig.protocol->hangup();
    // Checked before the clock moves: the command goes off at the call itself, not at the panel's
    // reply.
    EXPECT_FALSE(rig.observer.commands.hangup);
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }));
    EXPECT_EQ(rig.requestLetters().back(), 'q');
    EXPECT_FALSE(rig.protocol->connected());
    EXPECT_TRUE(rig.protocol->linkStopped());
    EXPECT_EQ(rig.observer.version, std::nullopt);
    EXPECT_TRUE(rig.observer.commands.dial);
    EXPECT_FALSE(rig.observer.commands.fromPanel);
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Disconnected");
    EXPECT_FALSE(rig.protocol->timers().poll.armed() || rig.protocol->timers().linkLost.armed() ||
                 rig.protocol->timers().idle.armed());
}

TEST(Connection, ClosingTheProgramSendsNoEndOfConnection)
{
    ProtocolRig rig;
    rig.connect();
    const size_t before = rig.requests.size();
    rig.protocol->closeProgram();
    rig.run(400);
    EXPECT_EQ(rig.requests.size(), before);
    EXPECT_FALSE(rig.protocol->connected());
    EXPECT_FALSE(rig.link->isOpen());
}

TEST(Connection, SynchClockSendsThisComputersClockThenReadsThePanelsBack)
{
    ProtocolRig rig;
    TimeZoneRules rules;
    rules.daylightStart = {3, 5, 0, 2};
    rules.standardStart = {10, 5, 0, 3};
    rules.daylightInEffect = false;
    rig.protocol->setTimeZoneRules(rules);
    rig.connect();
    ASSERT_TRUE(rig.protocol->synchClock());
    // The first 'R' belonged to the connection, so the second is the reading back. A request is
    // recorded before its answer is handled, hence the wait for the active command to return to 0
    // as well.
    ASSERT_TRUE(rig.runUntil([&] { return rig.requestsOf('R').size() == 2 && rig.protocol->activeCommand() == 0; }));
    // In the expected bytes 6 is Friday, and 0x66, 0x03 is 0x0366 = 870 minutes, low byte first,
    // which is 14:30. Then come 20 seconds and the date 15, 3, 24. Each clock change follows as
    // week, month, hour: 5, 3, 2 and 5, 10, 3. The third number of each rule is not sent. The
    // final 0 goes with daylight time not being in effect.
    const auto set = rig.requestsOf('r');
    ASSERT_EQ(set.size(), 1u);
    // Friday 15 March 2024, 14:30:20; daylight from the last week of March at 2, standard from
    // the last week of October at 3.
    EXPECT_EQ(set[0].data, (std::vector<uint8_t>{6, 0x66, 0x03, 20, 15, 3, 24, 5, 3, 2, 5, 10, 3, 0}));
    ASSERT_TRUE(rig.observer.clock.has_value());
    EXPECT_EQ(formatPanelClock(*rig.observer.clock).substr(0, 16), "15/03/2024 14:30");
    // The button must have been shown at some time during the operation and be released by its
    // end.
    EXPECT_EQ(rig.observer.buttons.back(), SpeedButton::None);
    EXPECT_NE(std::find(rig.observer.buttons.begin(), rig.observer.buttons.end(), SpeedButton::SynchClock),
              rig.observer.buttons.end());
}

TEST(Connection, TheTraceNeverShowsTheSecurityCode)
{
    RigOptions options;
    options.panel.securityCode = 12345678;
    options.siteCode = 12345678;
    ProtocolRig rig(options);
    std::ostringstream text;
    TextLineTrace trace(text);
    // Attached before connecting, so that the identify reply, which carries the code too, passes
    // through the trace.
    rig.link->setTrace(&trace, [] { return std::chrono::milliseconds{0}; });
    rig.connect();
    ASSERT_TRUE(rig.protocol->update());
    ASSERT_TRUE(rig.runUntilIdle());
    // The two frame openings are looked for first, since an empty trace would also lack the code.
    // Eight digits fill every place, so the unmasked bytes would read 01 to 08.
    const std::string shown = text.str();
    EXPECT_NE(shown.find(" RX 1B A6 23 56"), std::string::npos); // the identify reply is there
    EXPECT_NE(shown.find(" TX 1B 6A 0F 73"), std::string::npos); // and the security-code command
    EXPECT_EQ(shown.find("01 02 03 04 05 06 07 08"), std::string::npos);
    EXPECT_NE(shown.find("** ** ** ** ** ** ** **"), std::string::npos);
}

struct RightsCase {
    const char* name;
    std::vector<int> rights;
    ConnectionCommands expected;
};

// Flags not listed keep the value a new ConnectionCommands gives them.
ConnectionCommands expect(std::initializer_list<bool ConnectionCommands::*> on)
{
    ConnectionCommands c;
    for (auto member : on)
        c.*member = true;
    return c;
}

TEST(Connection, CommandsFollowTheOperatorsRights)
{
    using C = ConnectionCommands;
    // Comparing rows shows what a right adds: 0 alone gives dial and hangup, and 2 adds fromPanel.
    // Rights 8 and 9 together add synchClock and obtainEvents.
    const RightsCase cases[] = {
        {"Everything",
         {0, 1, 2, 3, 7, 8, 9, 12, 19},
         expect({&C::dial, &C::hangup, &C::update, &C::fromPanel, &C::toPanel, &C::synchClock, &C::obtainEvents,
                 &C::realTime, &C::keypadActivity})},
        {"OnlyConnect", {0}, expect({&C::dial, &C::hangup})},
        {"ReadOnly", {0, 2}, expect({&C::dial, &C::hangup, &C::fromPanel})},
        {"EventsAndClock", {0, 8, 9}, expect({&C::dial, &C::hangup, &C::synchClock, &C::obtainEvents})},
    };
    for (const RightsCase& c : cases) {
        SCOPED_TRACE(c.name);
        RigOptions options;
        options.rights = rightsOf(c.rights);
        ProtocolRig rig(options);
        rig.connect();
        ConnectionCommands shown = rig.observer.commands;
        shown.communicationsMenu = false; // off while connected whatever the rights
        EXPECT_EQ(shown, c.expected);
        // What is not enabled is refused.
        EXPECT_EQ(rig.protocol->fromPanel(), c.expected.fromPanel);
        // Asked straight after fromPanel with no clock step between, and in the first row both
        // calls must be accepted.
        EXPECT_EQ(rig.protocol->obtainEvents(), c.expected.obtainEvents);
    }
}

TEST(Connection, StartingAgainDropsTheOperationUnderWay)
{
    ProtocolRig rig;
    // Makes the site differ from the panel, so that the read has blocks to fetch and is still busy
    // after 6 ticks.
    rig.assign("Misc_Class[0].ZoneScanCount=7");
    rig.connect();
    ASSERT_TRUE(rig.protocol->fromPanel());
    rig.run(6);
    ASSERT_EQ(rig.protocol->activeCommand(), 'E');
    ASSERT_EQ(rig.protocol->start(), PanelProtocol::StartResult::Started);
    EXPECT_EQ(rig.protocol->activeCommand(), 0);
    EXPECT_EQ(rig.protocol->image(), nullptr);
    // The number of requests so far is also the index of the next one, which must be a fresh
    // identify and not the rest of the read.
    const size_t before = rig.requests.size();
    ASSERT_TRUE(rig.runUntil([&] { return rig.protocol->connected(); }));
    EXPECT_EQ(rig.requests.at(before).command, 'V');
}

TEST(Connection, StartNeedsTheRightToInitiate)
{
    RigOptions options;
    // Right 0 is the one that allows dialling; holding others does not make up for it.
    options.rights = rightsOf({2, 9});
    ProtocolRig rig(options);
    EXPECT_EQ(rig.protocol->start(), PanelProtocol::StartResult::NotAvailable);
    rig.run(100);
    EXPECT_TRUE(rig.requests.empty());
}

TEST(Connection, AnIdentifyAnswerWithNoConnectionUnderWayIsIgnored)
{
    // Before any Start, and after a Stop that came before the panel's answer, an identify
    // reply must not make a connection that nobody asked for and nobody can stop.
    ProtocolRig rig;
    // Hands the request straight to the panel, past the protocol, so the answer reaches a program
    // that never asked.
    rig.panel->receive(buildFrame(plainRequest('V')));
    rig.run(100);
    EXPECT_FALSE(rig.protocol->connected());
    EXPECT_TRUE(rig.observer.identities.empty());

    bool holdBack = true;
    rig.panel->setReplyTamper([&holdBack](const Frame& request, std::vector<uint8_t>& reply) {
        if (request.command == 'V' && holdBack)
            reply.clear();
    });
    ASSERT_EQ(rig.protocol->start(), PanelProtocol::StartResult::Started);
    ASSERT_TRUE(rig.runUntil([&] { return !rig.requestsOf('V').empty(); }));
    rig.protocol->hangup();
    // No clock step is needed here: without a connection there is no end-of-connection exchange to
    // wait for.
    EXPECT_EQ(rig.observer.ends, 1);
    holdBack = false;
    rig.panel->receive(buildFrame(plainRequest('V'))); // the late answer arrives
    rig.run(200);
    EXPECT_FALSE(rig.protocol->connected());
    EXPECT_TRUE(rig.observer.identities.empty());
    EXPECT_EQ(rig.requestsOf('N').size(), 0u);
}

TEST(Connection, ClosingTheProgramLeavesNoTimerRunning)
{
    ProtocolRig rig;
    rig.connect();
    rig.protocol->hangup(); // arms the idle and link-lost timers
    rig.protocol->closeProgram();
    // Taken after closing, so an end counted by the hang-up or the close itself does not matter;
    // only a later one would fail the test.
    const int ends = rig.observer.ends;
    rig.run(2000);
    EXPECT_EQ(rig.observer.ends, ends);
}

TEST(Connection, ACodeOfMoreThanEightDigitsIsNotWritten)
{
    // The panel reports no code, so the site's takes its place; it cannot be sent, and the
    // write that would end by sending it does not begin.
    ProtocolRig rig;
    // Nine digits do not fit the eight digit places of the 's' request. The change is made before
    // connecting, while the codes are still to be compared.
    rig.details.securityCode = 123456789;
    rig.connect();
    EXPECT_FALSE(rig.protocol->toPanel());
    EXPECT_FALSE(rig.protocol->update());
    rig.run(200);
    EXPECT_TRUE(rig.requestsOf('e').empty());
    EXPECT_TRUE(rig.requestsOf('s').empty());
    ASSERT_FALSE(rig.observer.messages.empty());
    EXPECT_EQ(rig.observer.messages.back().caption, "Security Code");
}

} // namespace
} // namespace kvt::testing
