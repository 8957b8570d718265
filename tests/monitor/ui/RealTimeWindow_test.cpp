// The real-time monitor: its lights from live-state records written out byte by byte, the battery
// and heartbeat, and the actions it sends over the simulated line.
#include "MonitorFixture.h"

#include "monitor/ui/Light.h"
#include "monitor/ui/Selector.h"
#include "monitor/ui/TRealForm.h"
#include "protocol/ProtocolRig.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <fstream>

namespace kvt::test {
namespace {

using testing::ProtocolRig;

using Record = std::array<uint8_t, 43>;

LiveState stateOf(const Record& record) { return decodeLiveState(record); }

// One byte of the record set, the light to look at and the colour it must show.
struct ColourCase {
    size_t offset;
    uint8_t value;
    const char* light;
    LightColour colour;
};

TEST_F(MonitorTest, EachLightFollowsItsColourRules)
{
    // Bytes 5 to 20 hold zones 1 to 16 and bytes 21 to 36 their tampers. Values with several bits
    // check which colour wins: 0x14 on a zone holds the red bit 0x04 as well, yet shows Aqua. The
    // same bit can differ by group: 0x10 alone is Navy on a tamper and Aqua on an area. Values
    // such as 0x7F set the other bits to show that they leave the light green.
    const std::vector<ColourCase> cases = {
        {5, 0x00, "Zone1", LightColour::Green},     {5, 0x02, "Zone1", LightColour::Lime},
        {5, 0x80, "Zone1", LightColour::Navy},      {5, 0x04, "Zone1", LightColour::Red},
        {5, 0x08, "Zone1", LightColour::Fuchsia},   {5, 0x14, "Zone1", LightColour::Aqua},
        {20, 0x8E, "Zone16", LightColour::Fuchsia}, {21, 0x00, "Tamp1", LightColour::Green},
        {21, 0x10, "Tamp1", LightColour::Navy},     {21, 0x12, "Tamp1", LightColour::Lime},
        {21, 0x0A, "Tamp1", LightColour::Fuchsia},  {36, 0x28, "Tamp16", LightColour::Red},
        {1, 0x00, "AreaA", LightColour::Green},     {1, 0x20, "AreaA", LightColour::Red},
        {2, 0x28, "AreaB", LightColour::Fuchsia},   {3, 0x10, "AreaC", LightColour::Aqua},
        {3, 0x24, "AreaC", LightColour::Aqua},      {0, 0x80, "Out8", LightColour::Lime},
        {0, 0x7F, "Out8", LightColour::Green},      {4, 0x01, "TZ1", LightColour::Lime},
        {40, 0x01, "Byp1", LightColour::Lime},      {41, 0x80, "Byp16", LightColour::Lime},
        {41, 0x7F, "Byp16", LightColour::Green},    {38, 0x01, "MainsLt", LightColour::Red},
        {38, 0x02, "LowBatLt", LightColour::Red},   {38, 0x20, "LineLt", LightColour::Red},
        {38, 0x40, "CallLt", LightColour::Red},     {38, 0x9F, "CallLt", LightColour::Green},
        {39, 0x80, "PanicLt", LightColour::Red},    {39, 0x20, "KeypadLt", LightColour::Red},
        {38, 0x04, "PanelLt", LightColour::Lime},   {39, 0x10, "PanelLt", LightColour::Green},
    };
    // Without a protocol no polls arrive, so the records passed to Refresh() are the only source
    // of the colours.
    ui::TRealForm window(dataModule, nullptr, OperatorRights{});
    for (const ColourCase& c : cases) {
        // Each case starts from zeros, so a light left coloured by the case before must follow the
        // new record.
        Record record{};
        record[c.offset] = c.value;
        window.Refresh(stateOf(record));
        EXPECT_EQ(child<ui::Light>(window, c.light).colour(), c.colour)
            << "byte " << c.offset << " = " << int(c.value) << ", light " << c.light;
    }
    // The panel tamper shows in the alarm colour only with both of its bits.
    Record record{};
    // In the table the first bit alone gives Lime and the second alone gives Green.
    record[38] = 0x04;
    record[39] = 0x10;
    window.Refresh(stateOf(record));
    EXPECT_EQ(child<ui::Light>(window, "PanelLt").colour(), LightColour::Red);
}

TEST_F(MonitorTest, TheBatteryLabelAndHeartbeatChangeWithEachRefresh)
{
    ui::TRealForm window(dataModule, nullptr, OperatorRights{});
    Record record{};
    // 165 / 12 = 13.75, the voltage the label must show.
    record[37] = 165;
    window.Refresh(stateOf(record));
    EXPECT_EQ(child<QLabel>(window, "BattLab").text(), "Battery Voltage 13.75");
    // The colours are compared with each other, not with fixed values: the two beats must differ
    // and swap. The second refresh passes the same record, so the swap comes from the call and not
    // from the data.
    const LightColour first = child<ui::Light>(window, "Beat1").colour();
    EXPECT_NE(child<ui::Light>(window, "Beat2").colour(), first);
    window.Refresh(stateOf(record));
    EXPECT_NE(child<ui::Light>(window, "Beat1").colour(), first);
    EXPECT_EQ(child<ui::Light>(window, "Beat2").colour(), first);
}

// Adds a connected, idle simulated line. A window built in a test body uses the rig's protocol and
// is destroyed before the rig, which belongs to the fixture.
class RealTimeLinkTest : public MonitorTest {
protected:
    RealTimeLinkTest()
    {
        rig.connect();
        // EXPECT and not ASSERT, because ASSERT returns from the function with a value, which a
        // constructor cannot do.
        EXPECT_TRUE(rig.runUntilIdle());
    }

    // Runs until the window's action has gone out and been answered; its `p` request.
    std::vector<uint8_t> sentAction(QWidget& window)
    {
        // Taken before the click, so an earlier action is not mistaken for this one.
        const size_t before = rig.requests.size();
        click(child<QPushButton>(window, "OverBtn"));
        EXPECT_TRUE(rig.runUntil([&] { return !rig.requestsOf('p', before).empty(); }, 200));
        const auto sent = rig.requestsOf('p', before);
        // If nothing was sent, an empty vector comes back and the caller's comparison fails,
        // instead of an index past the end.
        return sent.empty() ? std::vector<uint8_t>{} : sent[0].data;
    }

    static void choose(QWidget& window, const QString& selector, int section)
    {
        // Sections count from 0. This is a real click, so choosing the same section twice takes
        // the choice back.
        click(*child<ui::Selector>(window, selector).section(section));
    }

    ProtocolRig rig;
};

TEST_F(RealTimeLinkTest, OverrideWithNothingChosenSendsNineZeroBytes)
{
    ui::TRealForm window(dataModule, rig.protocol.get(), testing::allRights());
    rig.run(20);
    EXPECT_EQ(sentAction(window), std::vector<uint8_t>(9, 0));
}

TEST_F(RealTimeLinkTest, ArmingAreasAAndCSetsTheirBitsAndTheArmMarker)
{
    ui::TRealForm window(dataModule, rig.protocol.get(), testing::allRights());
    rig.run(20);
    choose(window, "AreaSelA", 1);
    choose(window, "AreaSelC", 1);
    choose(window, "OutSel3", 1);
    const std::vector<uint8_t> sent = sentAction(window);
    ASSERT_EQ(sent.size(), 9u);
    // 0x01 for area A and 0x04 for area C, plus the arm marker 0x08, make 0x0D.
    EXPECT_EQ(sent[1], 0x0D);
    // Output 3 is bit 2, so 1 << 2 = 0x04.
    EXPECT_EQ(sent[4], 0x04);
    // The reply clears every selector and the live state is polled again.
    ASSERT_TRUE(
        rig.runUntil([&] { return child<ui::Selector>(window, "AreaSelA").choice() == ui::Selector::kNone; }, 100));
    EXPECT_EQ(child<ui::Selector>(window, "OutSel3").choice(), ui::Selector::kNone);
    // Marked only after the selectors have cleared, so the poll found below is one made after the
    // reply.
    const size_t before = rig.requests.size();
    rig.run(20);
    EXPECT_NE(rig.requestLetters(before).find('M'), std::string::npos);
}

TEST_F(RealTimeLinkTest, PressingAChosenSectionAgainChoosesNothing)
{
    ui::TRealForm window(dataModule, rig.protocol.get(), testing::allRights());
    choose(window, "BypSel2", 0);
    choose(window, "BypSel2", 0);
    // The array counts from 0, so BypSel2 is entry 1.
    EXPECT_EQ(window.choices().bypass[1], SwitchAction::None);
}

TEST_F(RealTimeLinkTest, ClosingTheWindowStopsTheLivePolls)
{
    {
        ui::TRealForm window(dataModule, rig.protocol.get(), testing::allRights());
        rig.run(20);
        // Shows that live polls were running when the window closed; without it the check below
        // could pass on a line that never polled.
        EXPECT_EQ(rig.protocol->activeCommand(), 'M');
        window.reject();
    }
    // The inner block has destroyed the window by now, so the line runs on with no window behind
    // it.
    const size_t before = rig.requests.size();
    rig.run(30);
    EXPECT_EQ(rig.requestLetters(before).find('M'), std::string::npos);
}

TEST_F(RealTimeLinkTest, AnOperatorWithRightFiveOnlyCanSendBypassChangesAlone)
{
    ui::TRealForm window(dataModule, rig.protocol.get(), testing::rightsOf({5}));
    EXPECT_TRUE(child<QPushButton>(window, "OverBtn").isEnabled());
    for (const char* name : {"AreaSelA", "AreaSelB", "AreaSelC", "OutSel1", "OutSel8"})
        EXPECT_FALSE(child<ui::Selector>(window, name).isEnabled()) << name;
    EXPECT_TRUE(child<ui::Selector>(window, "BypSel16").isEnabled());
    rig.run(20);
    choose(window, "BypSel3", 0);
    choose(window, "BypSel10", 1);
    // Section 0 of bypass 3 sets bit 2 of byte 5, and section 1 of bypass 10 sets bit 1 of byte 8.
    // Each section has its own pair of bytes, with bypasses 1 to 8 in the first and 9 to 16 in the
    // second.
    EXPECT_EQ(sentAction(window), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0x04, 0x00, 0x00, 0x02}));
}

TEST_F(MonitorTest, WithoutAnOverrideRightTheButtonIsDisabled)
{
    // Rights 3 and 7 are held and still do not enable the button, whereas right 5 alone does.
    ui::TRealForm window(dataModule, nullptr, testing::rightsOf({3, 7}));
    EXPECT_FALSE(child<QPushButton>(window, "OverBtn").isEnabled());
}

TEST_F(MonitorTest, TheLegendsAndSelectorsTakeTheOnAndOffTexts)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the data module below reads it.
    std::ofstream(folder() / "kvt16.ini")
        << "[REALTIME]\nOnLab.Caption=Ein\nOffLab.Caption=Aus\n"
        << "[REALTIME.DynGrp.Items]\nCount=3\nItem0=Unsch\nItem1=Scharf\nItem2=Intern\n";
    // The fixture's own data module was built before the file existed, so a second one is needed
    // to pick up the texts.
    ui::TDMod translated(folder(), folder() / "shipped", VersionInformation{});
    ui::TRealForm window(translated, nullptr, OperatorRights{});
    EXPECT_EQ(child<QLabel>(window, "LegZOn").text(), "Ein");
    EXPECT_EQ(child<QLabel>(window, "LegTZOff").text(), "Aus");
    EXPECT_EQ(child<ui::Selector>(window, "BypSel1").section(0)->text(), "Ein");
    // Items count from 0 as sections do, so section 2 takes Item2.
    EXPECT_EQ(child<ui::Selector>(window, "AreaSelC").section(2)->text(), "Intern");
    // The file has no text for this legend, which therefore keeps its English one.
    EXPECT_EQ(child<QLabel>(window, "LegZEntry").text(), "Entry Timing");
}

} // namespace
} // namespace kvt::test
