// The live windows: the real-time monitor's live state and actions, the keypad monitor's polls.

#include "ProtocolRig.h"

#include "link/FrameWriter.h"
#include "monitor/KeypadMonitor.h"
#include "protocol/RequestFrames.h"

namespace kvt::testing {
namespace {

class RecordingRealTime : public RealTimeMonitorView {
public:
    void Refresh(const LiveState& state) override { states.push_back(state); }
    void ActionDone() override { ++actionsDone; }
    std::vector<LiveState> states;
    int actionsDone = 0;
};

// Asks for `K` after each `L` while a keypad is chosen, and for `L` after each `K`, as the
// keypad monitor window does.
class RecordingKeypad : public KeypadMonitorView {
public:
    explicit RecordingKeypad(PanelProtocol& protocol) : protocol_(protocol) {}
    void RefreshHistory(const KeyHistory& history) override
    {
        histories.push_back(history);
        if (monitor.commandAfterHistory())
            protocol_.requestKeypadStatus(monitor.statusRequestByte());
    }
    void RefreshStatus(const KeypadStatus& status) override
    {
        statuses.push_back(status);
        protocol_.requestCommand(monitor.commandAfterStatus());
    }
    KeypadMonitor monitor;
    std::vector<KeyHistory> histories;
    std::vector<KeypadStatus> statuses;

private:
    PanelProtocol& protocol_;
};

TEST(Monitors, TheRealTimeMonitorIsFedUntilItCloses)
{
    ProtocolRig rig;
    rig.connect();
    RecordingRealTime view;
    ASSERT_TRUE(rig.protocol->openRealTimeMonitor(view));
    rig.run(200);
    EXPECT_GE(view.states.size(), 30u);
    // The panel's zones walk: the states change over time.
    EXPECT_NE(view.states.front().zones, view.states.back().zones);
    rig.protocol->closeMonitor();
    const size_t shown = view.states.size();
    const size_t before = rig.requests.size();
    rig.run(50);
    EXPECT_EQ(view.states.size(), shown);
    EXPECT_EQ(rig.requestLetters(before).find('M'), std::string::npos);
}

TEST(Monitors, AnActionAbandonsThePollAndThePollResumesAfterItsReply)
{
    ProtocolRig rig;
    rig.connect();
    RecordingRealTime view;
    ASSERT_TRUE(rig.protocol->openRealTimeMonitor(view));
    rig.run(20);
    ActionChoices choices;
    choices.areas[0] = AreaAction::Arm;
    choices.outputs[2] = SwitchAction::On;
    const ActionRecord record = buildActionRecord(choices, RealTimePermissions::of(allRights()));
    const size_t before = rig.requests.size();
    ASSERT_TRUE(rig.protocol->requestAction(record));
    EXPECT_EQ(rig.protocol->activeCommand(), 0);
    rig.run(20);
    const std::string letters = rig.requestLetters(before);
    EXPECT_EQ(letters.substr(0, 2), "pM");
    EXPECT_EQ(rig.requestsOf('p')[0].data, (std::vector<uint8_t>{0, 0x09, 0, 0x04, 0, 0, 0, 0, 0}));
    EXPECT_EQ(view.actionsDone, 1);
    EXPECT_EQ(rig.panel->activity().areaState(0), 0x20);
    EXPECT_TRUE(view.states.back().outputs[2]);
}

TEST(Monitors, AKeypadStatusRequestAbandonsTheHistoryPoll)
{
    ProtocolRig rig;
    rig.connect();
    RecordingKeypad view(*rig.protocol);
    ASSERT_TRUE(rig.protocol->openKeypadMonitor(view));
    rig.run(30);
    EXPECT_EQ(rig.requestLetters(2).find('K'), std::string::npos);
    ASSERT_TRUE(view.monitor.select(1));
    const size_t before = rig.requests.size();
    ASSERT_TRUE(rig.protocol->requestKeypadStatus(1));
    rig.run(40);
    // K at once, then L and K in turn.
    EXPECT_EQ(rig.requestLetters(before).substr(0, 5), "KLKLK");
    EXPECT_EQ(rig.requestsOf('K')[0].data, std::vector<uint8_t>{1});
    ASSERT_FALSE(view.statuses.empty());
    EXPECT_EQ(view.statuses[0].keypad, 1);

    // Back to "No Monitor": after the next history reply only L follows.
    view.monitor.select(0);
    rig.run(20);
    const size_t after = rig.requests.size();
    rig.run(40);
    EXPECT_EQ(rig.requestLetters(after).find('K'), std::string::npos);
}

TEST(Monitors, RepliesForAClosedMonitorAreNotHandedOn)
{
    ProtocolRig rig;
    rig.connect();
    RecordingRealTime view;
    ASSERT_TRUE(rig.protocol->openRealTimeMonitor(view));
    rig.run(6);
    rig.protocol->closeMonitor();
    const size_t shown = view.states.size();
    // A live-state reply still on its way arrives after the window closed.
    rig.panel->receive(buildFrame(plainRequest('M')));
    rig.run(10);
    EXPECT_EQ(view.states.size(), shown);
    EXPECT_TRUE(rig.observer.faults.empty());
}

TEST(Monitors, TheKeypadMonitorNeedsItsRight)
{
    RigOptions options;
    options.rights = rightsOf({0, 3});
    ProtocolRig rig(options);
    rig.connect();
    RecordingKeypad keypad(*rig.protocol);
    RecordingRealTime realTime;
    EXPECT_FALSE(rig.protocol->openKeypadMonitor(keypad));
    EXPECT_FALSE(rig.protocol->requestKeypadStatus(1));
    EXPECT_TRUE(rig.protocol->openRealTimeMonitor(realTime));
    // Actions need one of the override rights.
    EXPECT_FALSE(rig.protocol->requestAction(ActionRecord{}));
}

} // namespace
} // namespace kvt::testing
