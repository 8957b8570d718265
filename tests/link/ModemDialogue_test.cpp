#include "FakeModem.h"
#include "link/ModemDialogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace kvt;
using kvt::testing::FakeModem;
using State = ModemDialogue::State;
using Hangup = ModemDialogue::HangupOutcome;
using Texts = std::vector<std::string>;

namespace {

class ModemDialogueTest : public ::testing::Test {
protected:
    ModemDialogueTest()
    {
        ModemDialogue::Listener l;
        l.initialised = [this](bool ok) { reports.push_back(ok); };
        l.dialProgress = [this](const DialProgress& p) { progress.push_back(p); };
        l.hungUp = [this](Hangup h) { hangups.push_back(h); };
        dialogue.setListener(l);
        dialogue.start();
    }

    // Runs the fake clock: each tick the dialogue ticks, then the modem's answers due by then arrive.
    void run(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            ++now;
            dialogue.tick();
            deliver(modem.due(now));
        }
    }
    size_t deliver(const std::string& bytes)
    {
        return dialogue.receive(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
    void initialiseOk()
    {
        modem.script("AT", {"OK"});
        dialogue.initialise();
        run(10);
        modem.sent.clear();
        reports.clear();
    }
    std::optional<DialProgress> last(DialStage stage) const
    {
        for (auto it = progress.rbegin(); it != progress.rend(); ++it)
            if (it->stage == stage)
                return *it;
        return std::nullopt;
    }
    int count(DialStage stage) const
    {
        int n = 0;
        for (const auto& p : progress)
            n += p.stage == stage;
        return n;
    }

    int now = 0;
    FakeModem modem;
    ModemDialogue dialogue{[this](std::span<const uint8_t> b) { modem.write(b, now); }};
    std::vector<bool> reports;
    std::vector<DialProgress> progress;
    std::vector<Hangup> hangups;
};

// The initialisation resets the modem first and configures it after, each awaiting OK, and
// says how it went exactly once.
TEST_F(ModemDialogueTest, InitialisationReportsOnce)
{
    struct Case {
        const char* name;
        std::vector<std::string> atzAnswers;
        std::vector<std::string> configAnswers;
        bool ok;
        Texts sent;
    };
    const Case cases[] = {
        {"both OK", {"OK"}, {"OK"}, true, {"ATZ\r", "ATS10=200\r"}},
        {"reset refused", {"ERROR"}, {"OK"}, false, {"ATZ\r"}},
        {"configuration refused", {"OK"}, {"ERROR"}, false, {"ATZ\r", "ATS10=200\r"}},
        {"modem silent", {""}, {""}, false, {"ATZ\r"}},
        {"echo before the answer", {"ATZ\r\nOK"}, {"OK"}, true, {"ATZ\r", "ATS10=200\r"}},
    };
    for (const auto& c : cases) {
        FakeModem fresh;
        modem = fresh;
        reports.clear();
        modem.script("ATZ", c.atzAnswers);
        modem.script("ATS", c.configAnswers);
        dialogue.initialise();
        run(ModemDialogue::kOkTimeoutTicks * 3);
        deliver("\r\nERROR\r\nOK\r\n"); // late answers report nothing more
        EXPECT_EQ(reports, std::vector<bool>{c.ok}) << c.name;
        EXPECT_EQ(modem.sentTexts(), c.sent) << c.name;
        EXPECT_EQ(dialogue.state(), State::Idle) << c.name;
    }
}

TEST_F(ModemDialogueTest, SilentModemFailsAfterTheOkTimeOut)
{
    dialogue.initialise();
    run(ModemDialogue::kOkTimeoutTicks - 1);
    EXPECT_TRUE(reports.empty());
    run(1);
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(ModemDialogue::kOkTimeoutTicks, 91); // 5 s
}

TEST_F(ModemDialogueTest, DialConnectsAndLeavesTheRestToTheLine)
{
    initialiseOk();
    modem.script("ATD", {"CONNECT 300"});
    ASSERT_TRUE(dialogue.dial("5551234"));
    EXPECT_EQ(modem.sentTexts(), Texts{"ATDT5551234\r"});
    run(1);
    const std::string answer = "\r\nCONNECT 300\r\n";
    const std::string frameBytes = "\x1b\xa6\x07N";
    EXPECT_EQ(deliver(answer + frameBytes), answer.size() - 1); // up to the CONNECT line's CR
    EXPECT_EQ(dialogue.state(), State::Online);
    EXPECT_FALSE(dialogue.takesReceivedBytes());
    ASSERT_TRUE(last(DialStage::Connected));
    EXPECT_EQ(last(DialStage::Connected)->responseText, "CONNECT 300");
    EXPECT_EQ(progress.front().stage, DialStage::Dialling);
    EXPECT_EQ(progress.front().attempt, 1);
    EXPECT_EQ(progress.front().maxAttempts, 10);
}

TEST_F(ModemDialogueTest, BusyIsRetriedAfterTheRetryWait)
{
    initialiseOk();
    DialerSettings d;
    d.maxDialTries = 3;
    d.retryWaitSeconds = 2;
    dialogue.setDialerSettings(d);
    modem.script("ATD", {"BUSY", "BUSY", "CONNECT"});
    dialogue.dial("123");
    run(200);

    ASSERT_EQ(modem.sent.size(), 3u);
    EXPECT_EQ(modem.sentTexts(), (Texts{"ATDT123\r", "ATDT123\r", "ATDT123\r"}));
    // Each redial comes the retry wait (2 s = 36 ticks) after the BUSY that ended the attempt.
    const int busyArrives = modem.sent[0].tick + modem.delayTicks;
    EXPECT_EQ(modem.sent[1].tick - busyArrives, secondsToTicks(2));
    EXPECT_EQ(count(DialStage::Answered), 2);
    EXPECT_EQ(last(DialStage::Answered)->response, ModemResponse::Busy);
    EXPECT_EQ(last(DialStage::Dialling)->attempt, 3);
    EXPECT_EQ(dialogue.state(), State::Online);
}

TEST_F(ModemDialogueTest, GivesUpAfterTheLastTry)
{
    initialiseOk();
    DialerSettings d;
    d.maxDialTries = 2;
    d.retryWaitSeconds = 0;
    dialogue.setDialerSettings(d);
    modem.script("ATD", {"NO CARRIER"});
    dialogue.dial("123");
    run(100);
    EXPECT_EQ(modem.sent.size(), 2u);
    ASSERT_TRUE(last(DialStage::Failed));
    EXPECT_EQ(last(DialStage::Failed)->outcome, DialOutcome::NoMoreTries);
    EXPECT_EQ(describeDialProgress(*last(DialStage::Failed)), "No connection after 2 attempts");
    EXPECT_EQ(dialogue.state(), State::Idle);
}

// With the stored defaults NO DIALTONE and ERROR end dialling at once; the others are retried.
TEST_F(ModemDialogueTest, AbortOptionsDecideBetweenAbortAndRetry)
{
    struct Case {
        const char* answer;
        ModemResponse response;
        bool aborts;
    };
    const Case cases[] = {
        {"VOICE", ModemResponse::Voice, false},          {"BUSY", ModemResponse::Busy, false},
        {"NO CARRIER", ModemResponse::NoCarrier, false}, {"NO DIALTONE", ModemResponse::NoDialTone, true},
        {"ERROR", ModemResponse::Error, true},
    };
    for (const auto& c : cases) {
        progress.clear();
        modem = FakeModem{};
        modem.script("ATD", {c.answer, "CONNECT"});
        dialogue.dial("42");
        run(150);
        ASSERT_TRUE(last(DialStage::Dialling)) << c.answer;
        if (c.aborts) {
            EXPECT_EQ(modem.sent.size(), 1u) << c.answer;
            ASSERT_TRUE(last(DialStage::Failed)) << c.answer;
            EXPECT_EQ(last(DialStage::Failed)->outcome, DialOutcome::Aborted) << c.answer;
            EXPECT_EQ(last(DialStage::Failed)->response, c.response) << c.answer;
            EXPECT_EQ(describeDialProgress(*last(DialStage::Failed)), std::string("Dialing aborted: ") + c.answer);
            EXPECT_EQ(dialogue.state(), State::Idle);
        } else {
            EXPECT_EQ(modem.sent.size(), 2u) << c.answer;
            EXPECT_EQ(last(DialStage::Answered)->response, c.response) << c.answer;
            EXPECT_EQ(dialogue.state(), State::Online) << c.answer;
            dialogue.stop();
            dialogue.start();
        }
    }
}

TEST_F(ModemDialogueTest, UnansweredDialIsCancelledAndRetried)
{
    initialiseOk();
    modem.script("ATD", {"", "CONNECT"});
    dialogue.dial("42");
    run(ModemDialogue::kConnectTimeoutTicks);
    EXPECT_EQ(modem.sentTexts(), (Texts{"ATDT42\r", "\r"})); // the cancel-dial command
    EXPECT_EQ(count(DialStage::NoAnswer), 1);
    run(200);
    EXPECT_EQ(dialogue.state(), State::Online);
    EXPECT_EQ(ModemDialogue::kConnectTimeoutTicks, 1092); // 60 s
}

TEST_F(ModemDialogueTest, NumberIsDialledLiterally)
{
    initialiseOk();
    dialogue.dial("12^M3\r4~5");
    EXPECT_EQ(modem.sentTexts(), Texts{"ATDT12^M34~5\r"});
}

TEST_F(ModemDialogueTest, DialDuringInitialisationWaitsForIt)
{
    modem.script("AT", {"OK"});
    dialogue.initialise();
    EXPECT_TRUE(dialogue.dial("77"));
    run(20);
    EXPECT_EQ(modem.sentTexts(), (Texts{"ATZ\r", "ATS10=200\r", "ATDT77\r"}));
}

// The hang-up string pauses 1.5 s after the escape; the escape's own OK comes in that pause and
// must not be taken for the answer to ATH0. Without an OK to ATH0 the line has to be let go.
TEST_F(ModemDialogueTest, HangUpWithoutConfirmationDropsTheLine)
{
    struct Case {
        const char* name;
        std::string ath0Answer;
        Hangup outcome;
        Texts sent;
    };
    const Case cases[] = {
        {"confirmed", "OK", Hangup::HungUp, {"+++", "ATH0\r"}},
        {"refused", "ERROR", Hangup::LineDropped, {"+++", "ATH0\r"}},
        {"silent", "", Hangup::LineDropped, {"+++", "ATH0\r"}},
    };
    for (const auto& c : cases) {
        modem = FakeModem{};
        hangups.clear();
        modem.script("ATH", {c.ath0Answer});
        dialogue.hangUp();
        run(26);
        EXPECT_EQ(modem.sentTexts(), Texts{"+++"}) << c.name; // still in the pause
        run(2 + ModemDialogue::kOkTimeoutTicks);
        EXPECT_EQ(modem.sentTexts(), c.sent) << c.name;
        EXPECT_EQ(hangups, std::vector<Hangup>{c.outcome}) << c.name;
        EXPECT_EQ(modem.sent[1].tick - modem.sent[0].tick, 27) << c.name;
        EXPECT_EQ(dialogue.state(), State::Idle) << c.name;
    }
}

class OnCall : public ModemDialogueTest {
protected:
    // Connected, and the protocol's frame of `frameBytes` written at this tick.
    void connectAndSend(size_t frameBytes)
    {
        initialiseOk();
        modem.script("ATD", {"CONNECT 300"});
        dialogue.dial("1");
        run(30); // the commands have left the line
        ASSERT_EQ(dialogue.state(), State::Online);
        modem.sent.clear();
        dialogue.lineWritten(frameBytes);
    }
    // The tick the escape went out, counted from the frame.
    int escapeTickAfter(int frameTick)
    {
        for (const auto& s : modem.sent)
            if (s.text == "+++")
                return s.tick - frameTick;
        return -1;
    }
};

// A Hayes modem takes "+++" only after a second of silence (S12 = 50): the escape waits for the
// frame to leave the line at 300 baud and then for 21 ticks (1.155 s), however soon the hang-up
// comes, and goes at once when the line has been silent long enough.
TEST_F(OnCall, TheEscapeWaitsForTheGuardTime)
{
    struct Case {
        int silenceBeforeHangup;
        int escapeAfter;
    };
    // 9 bytes take 300 ms, 6 ticks, on the line.
    const Case cases[] = {{0, 6 + 21}, {1, 6 + 21}, {20, 6 + 21}, {27, 27}, {60, 60}};
    for (const auto& c : cases) {
        dialogue.stop();
        dialogue.start();
        modem = FakeModem{};
        connectAndSend(9);
        const int frameTick = now;
        run(c.silenceBeforeHangup);
        dialogue.hangUp();
        run(100);
        EXPECT_EQ(escapeTickAfter(frameTick), c.escapeAfter) << c.silenceBeforeHangup;
        ASSERT_GE(modem.sent.size(), 2u);
        EXPECT_GE(modem.sent[1].tick - modem.sent[0].tick, 27); // and the pause after it stands
    }
}

// The configuration string's S12 sets the guard time: 100 fiftieths are 2 s, 39 ticks, before the
// escape and after it, where the string's own pause (27 ticks) would be too short.
TEST_F(OnCall, TheConfiguredGuardTimeHolds)
{
    ModemInfo info = defaultModemInfo();
    info.configCmd = "ATS10=200S12=100^M";
    dialogue.setModemInfo(info);
    EXPECT_EQ(dialogue.escapeGuardTicks(), 39);
    connectAndSend(1);
    const int frameTick = now;
    dialogue.hangUp();
    run(100);
    EXPECT_EQ(escapeTickAfter(frameTick), 1 + 39);
    ASSERT_GE(modem.sent.size(), 2u);
    EXPECT_EQ(modem.sent[1].tick - modem.sent[0].tick, 39 + 2);
}

// Out of a call there is nothing to escape from: the hang-up string goes out at once.
TEST_F(ModemDialogueTest, InCommandModeTheHangUpDoesNotWait)
{
    initialiseOk();
    dialogue.lineWritten(9);
    dialogue.hangUp();
    EXPECT_EQ(modem.sentTexts(), Texts{"+++"});
}

// A modem that answered nothing is initialised again before a dial; silent still, the dial ends
// at once without a dial command, where it would otherwise wait 60 s for each of 10 attempts.
TEST_F(ModemDialogueTest, ASilentModemIsNotDialled)
{
    dialogue.initialise();
    run(ModemDialogue::kOkTimeoutTicks);
    ASSERT_TRUE(dialogue.modemSilent());
    ASSERT_EQ(reports, std::vector<bool>{false});

    EXPECT_TRUE(dialogue.dial("5551234"));
    EXPECT_TRUE(dialogue.dialInProgress());
    run(ModemDialogue::kOkTimeoutTicks);
    EXPECT_EQ(modem.sentTexts(), (Texts{"ATZ\r", "ATZ\r"}));
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].stage, DialStage::Failed);
    EXPECT_EQ(progress[0].outcome, DialOutcome::ModemNotAnswering);
    EXPECT_EQ(progress[0].number, "5551234");
    EXPECT_EQ(describeDialProgress(progress[0]), "the modem does not answer");
    EXPECT_FALSE(dialogue.dialInProgress());
    EXPECT_EQ(dialogue.state(), State::Idle);
}

// A dial that comes while the first initialisation is still waiting rides on it.
TEST_F(ModemDialogueTest, ADialWaitingForASilentInitialisationEndsWithIt)
{
    dialogue.initialise();
    dialogue.dial("42");
    run(ModemDialogue::kOkTimeoutTicks);
    EXPECT_EQ(modem.sentTexts(), Texts{"ATZ\r"});
    ASSERT_TRUE(last(DialStage::Failed));
    EXPECT_EQ(last(DialStage::Failed)->outcome, DialOutcome::ModemNotAnswering);
}

// Switched on again, the modem answers the new initialisation and the number is dialled.
TEST_F(ModemDialogueTest, AModemThatAnswersAgainIsDialled)
{
    dialogue.initialise();
    run(ModemDialogue::kOkTimeoutTicks);
    modem.script("AT", {"OK"});
    modem.script("ATD", {"CONNECT"});
    dialogue.dial("42");
    run(20);
    EXPECT_EQ(modem.sentTexts(), (Texts{"ATZ\r", "ATZ\r", "ATS10=200\r", "ATDT42\r"}));
    EXPECT_FALSE(dialogue.modemSilent());
    EXPECT_EQ(dialogue.state(), State::Online);
}

TEST_F(ModemDialogueTest, ALostDeviceEndsTheDial)
{
    initialiseOk();
    dialogue.dial("42");
    run(5);
    dialogue.deviceLost();
    ASSERT_TRUE(last(DialStage::Failed));
    EXPECT_EQ(last(DialStage::Failed)->outcome, DialOutcome::DeviceLost);
    EXPECT_EQ(describeDialProgress(*last(DialStage::Failed)), "the serial device was lost");
    EXPECT_EQ(dialogue.state(), State::Stopped);
    run(ModemDialogue::kConnectTimeoutTicks);
    EXPECT_EQ(modem.sentTexts(), Texts{"ATDT42\r"}); // no cancel to a device that is gone
}

TEST_F(ModemDialogueTest, HangUpWhileDiallingCancelsTheDial)
{
    initialiseOk();
    dialogue.dial("42");
    run(5);
    dialogue.hangUp();
    EXPECT_EQ(modem.sentTexts(), (Texts{"ATDT42\r", "\r"}));
    EXPECT_EQ(hangups, std::vector<Hangup>{Hangup::Cancelled});
    ASSERT_TRUE(last(DialStage::Failed));
    EXPECT_EQ(last(DialStage::Failed)->outcome, DialOutcome::Cancelled);
    EXPECT_EQ(dialogue.state(), State::Idle);
}

TEST_F(ModemDialogueTest, StoppedModemNeitherDialsNorWrites)
{
    dialogue.stop();
    EXPECT_FALSE(dialogue.dial("42"));
    dialogue.initialise();
    dialogue.hangUp();
    run(200);
    EXPECT_TRUE(modem.sent.empty());
    EXPECT_TRUE(reports.empty());
}

} // namespace
