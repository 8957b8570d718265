// The link in the field, on the fake clock against the simulated modem, which holds the escape's
// guard times strictly: hanging up, a modem that says nothing, a device that goes away.

#include "ProtocolRig.h"
#include "SessionRun.h"

#include "link/LinkTexts.h"
#include "protocol/PanelSession.h"

#include <algorithm>

namespace kvt::testing {
namespace {

RigOptions modemAt300(SimulatedModemConfig config = {})
{
    RigOptions options;
    options.modem = true;
    options.baud = 300;
    options.modemConfig = config;
    return options;
}

bool tookCommand(const ProtocolRig& rig, const std::string& prefix)
{
    return std::any_of(rig.modemCommands.begin(), rig.modemCommands.end(),
                       [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

class LinkRecord : public LinkObserver {
public:
    void message(const LinkMessage& m) override { messages.push_back(m.text); }
    void deviceLost() override { ++lost; }
    void hungUp(ModemDialogue::HangupOutcome o) override { hangups.push_back(o); }

    std::vector<std::string> messages;
    int lost = 0;
    std::vector<ModemDialogue::HangupOutcome> hangups;
};

// The hang-up after the end-of-connection reply waits out the guard time, so the modem takes
// "+++" as the escape and ATH0 as its command; the port stays open for the next call.
TEST(ModemFaults, TheHangUpKeepsTheGuardTime)
{
    ProtocolRig rig(modemAt300());
    PanelSession session(*rig.protocol, LinkMode::Modem, PanelSession::Operation::Info);
    const SessionRun run = runSession(rig, session);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.failure, std::nullopt);
    EXPECT_TRUE(tookCommand(rig, "ATH0"));
    EXPECT_EQ(rig.modem->state(), SimulatedModem::State::Command);
    EXPECT_TRUE(rig.link->isOpen());
    EXPECT_TRUE(rig.line->dataTerminalReady());
    EXPECT_FALSE(run.said(LinkTexts{}.lineDropped));
}

// A modem that never takes the escape passes "+++ATH0" to the panel and says nothing: after the
// time for its OK the program lets go of the line (DTR, then the port), which ends the call.
TEST(ModemFaults, AHangUpWithoutOkDropsTheLine)
{
    SimulatedModemConfig config;
    config.escapeGuardTicks = 1'000'000;
    ProtocolRig rig(modemAt300(config));
    PanelSession session(*rig.protocol, LinkMode::Modem, PanelSession::Operation::Info);
    const SessionRun run = runSession(rig, session);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.failure, std::nullopt); // the information was had
    EXPECT_TRUE(run.said(LinkTexts{}.lineDropped));
    EXPECT_FALSE(tookCommand(rig, "ATH0"));
    EXPECT_FALSE(rig.link->isOpen());
    EXPECT_FALSE(rig.line->dataTerminalReady());
    EXPECT_EQ(rig.modem->state(), SimulatedModem::State::Command);
    EXPECT_FALSE(rig.link->status().timerTriggers);
}

// A modem that is switched off: "Modem Error!", then the dial ends within the initialisation's
// 5 s, and no dial command is sent, where the dialler would otherwise wait 60 s ten times.
TEST(ModemFaults, ADeafModemEndsTheDialAtOnce)
{
    SimulatedModemConfig config;
    config.deaf = true;
    ProtocolRig rig(modemAt300(config));
    PanelSession session(*rig.protocol, LinkMode::Modem, PanelSession::Operation::Info);
    const SessionRun run = runSession(rig, session);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.failure, "dialling failed: the modem does not answer");
    EXPECT_TRUE(run.said("Modem Error!"));
    EXPECT_LE(run.ticks, 2 * ModemDialogue::kOkTimeoutTicks);
    EXPECT_TRUE(tookCommand(rig, "ATZ"));
    EXPECT_FALSE(tookCommand(rig, "ATD"));
}

// The modem closes the line two seconds into the call: the session ends in the same tick with
// the reason, the port closed and every timer stopped, not 20 s later at the link-lost timer.
TEST(ModemFaults, ALineClosedMidCallEndsTheConnectionAtOnce)
{
    SimulatedModemConfig config;
    config.closeLineAfterTicks = secondsToTicks(2);
    ProtocolRig rig(modemAt300(config));
    PanelSession session(*rig.protocol, LinkMode::Modem, PanelSession::Operation::Read);
    std::vector<std::string> progress;
    session.setProgressHandler([&](const std::string& line) { progress.push_back(line); });
    ASSERT_TRUE(session.begin());
    rig.line->setProgramTick([&] {
        rig.protocol->tick();
        session.tick();
    });
    ASSERT_TRUE(rig.runUntil([&] { return !rig.link->isOpen(); }, 1000));
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.failure(), "the serial device was lost");
    EXPECT_FALSE(rig.protocol->connected());
    EXPECT_TRUE(rig.protocol->linkStopped());
    EXPECT_FALSE(rig.link->status().timerTriggers);
    EXPECT_FALSE(rig.protocol->timers().poll.armed());
    EXPECT_FALSE(rig.protocol->timers().linkLost.armed());
    EXPECT_FALSE(rig.protocol->timers().idle.armed());
    EXPECT_NE(std::find(progress.begin(), progress.end(), "the serial device was lost"), progress.end());
}

TEST(ModemFaults, ADeviceLostWhileDiallingEndsTheDial)
{
    SimulatedModemConfig config;
    config.connectDelayTicks = 2000;
    ProtocolRig rig(modemAt300(config));
    PanelSession session(*rig.protocol, LinkMode::Modem, PanelSession::Operation::Info);
    ASSERT_TRUE(session.begin());
    rig.line->setProgramTick([&] {
        rig.protocol->tick();
        session.tick();
    });
    rig.run(100);
    ASSERT_TRUE(tookCommand(rig, "ATD"));
    rig.line->loseDevice();
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.failure(), "dialling failed: the serial device was lost");
    EXPECT_EQ(rig.link->modem().state(), ModemDialogue::State::Stopped);
}

// On a direct link the connection ends with "Disconnected"; the window hears the reason as a
// message and the loss itself.
TEST(ModemFaults, ADirectConnectionEndsWhenTheDeviceGoes)
{
    ProtocolRig rig;
    LinkRecord record;
    rig.protocol->setLinkObserver(&record);
    rig.connect();
    rig.line->loseDevice();
    EXPECT_EQ(rig.observer.ends, 1);
    EXPECT_EQ(record.lost, 1);
    EXPECT_EQ(record.messages, std::vector<std::string>{"the serial device was lost"});
    EXPECT_TRUE(record.hangups.empty());
    EXPECT_EQ(rig.link->status().panel(StatusPanel::State), "Disconnected");
    const size_t before = rig.requests.size();
    rig.run(400);
    EXPECT_EQ(rig.requests.size(), before);
    EXPECT_EQ(rig.observer.ends, 1);
}

// A write cut short says how far it got; nothing is sent again by itself, and the next
// connection's TO Panel brings the panel level with the site.
TEST(ModemFaults, AWriteCutShortByALostDeviceSaysHowFarItGotAndTheNextConnectionSendsTheRest)
{
    ProtocolRig rig;
    rig.assign("Misc_Class[0].ZoneScanCount=7");
    rig.assign("Dial_Class[0].MicDtmf=77");
    rig.connect();
    ASSERT_TRUE(rig.protocol->toPanel());
    // Five requests of 32 bytes, each answered at once on this line.
    ASSERT_TRUE(rig.runUntil([&] { return rig.requestsOf('e').size() == 5; }));
    rig.line->loseDevice();
    EXPECT_EQ(rig.observer.ends, 1);
    EXPECT_EQ(rig.observer.writes, 0);
    ASSERT_EQ(rig.observer.messages.size(), 1u);
    EXPECT_EQ(rig.observer.messages[0].text,
              "The write to the panel stopped with 160 of 1797 bytes written: the panel may hold part of the new "
              "configuration. The next connection reads the panel's check values again, and TO Panel sends what "
              "still differs.");
    rig.run(400);
    EXPECT_EQ(rig.requestsOf('e').size(), 5u);

    ASSERT_EQ(rig.link->open(), std::nullopt);
    rig.connect();
    ASSERT_TRUE(rig.protocol->toPanel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.writes == 1; }));
    BlockChecks checks{};
    PanelDefinition copy = rig.site;
    Panel06 image(copy, checks);
    image.Encode();
    EXPECT_EQ(rig.panel->memory(), image.working());
}

} // namespace
} // namespace kvt::testing
