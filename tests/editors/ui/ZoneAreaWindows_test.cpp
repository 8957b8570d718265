// The zones, areas, outputs and keypads editors through their widgets: the zone source rules, the
// unused zone stored as its defaults, and the area bytes that two editors share.
#include "WindowFixture.h"

#include "editors/ui/RadioGroup.h"
#include "editors/ui/TKbdsConf.h"
#include "editors/ui/TOutsConfig.h"
#include "editors/ui/TPartnForm.h"
#include "editors/ui/TZoneForm.h"
#include "model/AreaRecord.h"
#include "model/ZoneRecord.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace kvt::test {
namespace {

// The values are the button indexes of SrceGrp, so choose() can pass them straight to button() and
// tests can compare them with index().
enum Source { Unused = 0, NC = 1, NO = 2, Radio = 3, Vibration = 4 };

class ZoneWindow : public WindowFixture {
protected:
    // `zone` counts from zero: openAt(4) clicks Next four times and ends at "Zone 5". Next also
    // stores the zone being left. A repeated call replaces the window and starts again at the
    // first zone.
    void openAt(size_t zone)
    {
        window = std::make_unique<ui::TZoneForm>(context(), nullptr);
        window->show();
        for (size_t i = 0; i < zone; ++i)
            click(*window, "NextBtn");
    }
    ui::RadioGroup& source() { return control<ui::RadioGroup>(*window, "SrceGrp"); }
    // Hides the fixture header's choose() inside this class, so tests name a source instead of a
    // window, group and index.
    void choose(Source s) { press(*source().button(s)); }
    bool pageEnabled(int page) { return control<QTabWidget>(*window, "ZoneTab").isTabEnabled(page); }

    std::unique_ptr<ui::TZoneForm> window;
};

TEST_F(ZoneWindow, SourcesAZoneCannotHaveBecomeNcInput)
{
    struct Case {
        size_t zone;
        Source chosen;
    };
    // The restriction depends on the zone: zone 3 cannot be unused and zone 12 cannot have a
    // vibration source, while other tests here make zone 12 unused and give zone 5 vibration.
    for (const Case c : {Case{2, Unused}, Case{11, Vibration}}) {
        openAt(c.zone);
        choose(c.chosen);
        EXPECT_EQ(source().index(), NC) << "zone " << c.zone + 1;
    }
}

TEST_F(ZoneWindow, OnlyAVibrationSourceHasASensitivityOfOneOrMore)
{
    openAt(4);
    choose(Vibration);
    auto& sensitivity = control<QLineEdit>(*window, "ZoneVibSense");
    EXPECT_TRUE(sensitivity.isEnabled());
    // Choosing the vibration source fills in 1, the lowest value of its range from 1 to 9.
    EXPECT_EQ(sensitivity.text().toStdString(), "1");
    type(*window, "ZoneVibSense", "0");
    click(*window, "NextBtn");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{rangeErrorText(1, 9)});
    // The refused 0 keeps the window at zone 5 although Next was clicked.
    EXPECT_EQ(control<QLabel>(*window, "ZoneName").text().toStdString(), "Zone 5");

    // Leaving the vibration source resets the field to 0 and disables it, which also clears the
    // refused entry.
    choose(NO);
    EXPECT_EQ(sensitivity.text().toStdString(), "0");
    EXPECT_FALSE(sensitivity.isEnabled());
}

TEST_F(ZoneWindow, AZoneStoredAsUnusedBecomesItsDefaultsAndLosesItsPages)
{
    openAt(11);
    // Gives the zone a source, a text and a delay first, so that the later reset has something to
    // undo.
    choose(NO);
    type(*window, "ZoneDetail", "Garage");
    type(*window, "ZoneEntDel", "45");
    click(*window, "NextBtn");
    // Fatal on failure: without the stored text the comparison with the defaults would prove
    // nothing.
    ASSERT_EQ(panel.zones.record(11).text(ZoneRecord::Description), "Garage");
    click(*window, "PrevBtn");
    EXPECT_TRUE(pageEnabled(1));
    choose(Unused);
    // Next stores the zone and Prev loads it again, so the checks below see what was stored rather
    // than what was left on screen.
    click(*window, "NextBtn");
    click(*window, "PrevBtn");

    const auto stored = panel.zones.record(11).bytes();
    const auto defaults = panel.zones.defaultsRecord(11).bytes();
    // Comparing the whole record covers the description, the delay of 45 and all other fields at
    // once. The form of std::equal with both ends also fails on unequal lengths.
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), defaults.begin(), defaults.end()));
    EXPECT_EQ(control<QLineEdit>(*window, "ZoneDetail").text().toStdString(), "");
    EXPECT_FALSE(pageEnabled(1));
    EXPECT_FALSE(pageEnabled(2));
    EXPECT_FALSE(control(*window, "ChkZEol").isVisible());
}

TEST_F(ZoneWindow, ThePaModeIsShownAndStoredThroughItsThreeBoxes)
{
    // Set before openAt(), since the window takes its boxes from the stored record. ChkRpt1 is not
    // clicked, and the three boxes together are then stored as mode 3.
    Record zone = panel.zones.record(0);
    zone.setPa(ZoneRecord::PaMessage, {7, 4});
    openAt(0);
    EXPECT_TRUE(isChecked(*window, "ChkSir1"));
    EXPECT_TRUE(isChecked(*window, "ChkRpt1"));
    click(*window, "ChkSir1");
    click(*window, "ChkVol1");
    click(*window, "DoneBtn");
    EXPECT_EQ(panel.zones.record(0).pa(ZoneRecord::PaMessage).mode, 3);
}

class SharedAreaBytes : public WindowFixture {};

TEST_F(SharedAreaBytes, FollowArmOfOutputThreeIsByte157InBothEditors)
{
    {
        // The block closes this window before the outputs editor opens, so the second editor can
        // get the tick only from `panel`.
        ui::TPartnForm areas(context(), picker(), nullptr);
        areas.show();
        EXPECT_EQ(control<QLabel>(areas, "PartnName").text().toStdString(), "Area A");
        EXPECT_EQ(control<QLabel>(areas, "OutLab3").text().toStdString(), "Output 3");
        control<QListWidget>(areas, "Out3Checks").item(11)->setCheckState(Qt::Checked);
        click(areas, "DoneBtn");
    }
    EXPECT_EQ(panel.areas.record(0).bytes()[157], 1);

    ui::TOutsConfig outputs(context(), picker(), nullptr);
    outputs.show();
    // Two clicks on Next lead from output 1 to output 3, the one ticked in the areas editor.
    click(outputs, "NextBtn");
    click(outputs, "NextBtn");
    auto& list = control<QListWidget>(outputs, "OutAChecks");
    EXPECT_EQ(list.item(11)->text().toStdString(), "Follow Arm");
    EXPECT_EQ(list.item(11)->checkState(), Qt::Checked);
    // The same item in area B's list stays clear: the byte belongs to area A's record alone.
    EXPECT_EQ(control<QListWidget>(outputs, "OutBChecks").item(11)->checkState(), Qt::Unchecked);
}

TEST_F(SharedAreaBytes, KeypadSixOfTheArmKeyGroupIsTheKeypadEditorsBox)
{
    // Keypad n is bit n-1, so 0x04 is keypad 3. Ticking KA6 adds 0x20 and gives 0x24; clearing
    // ChkArmA for keypad 6 must bring back 0x04.
    panel.areas.record(0).setNumber(AreaRecord::ArmKeyKeypads, 0x04);
    {
        ui::TPartnForm areas(context(), picker(), nullptr);
        areas.show();
        click(areas, "KA6");
        click(areas, "DoneBtn");
    }
    EXPECT_EQ(panel.areas.record(0).number(AreaRecord::ArmKeyKeypads), 0x24u);

    ui::TKbdsConf keypads(context(), nullptr);
    keypads.show();
    // Five clicks on Next go from keypad 1 to keypad 6.
    for (int i = 0; i < 5; ++i)
        click(keypads, "NextBtn");
    EXPECT_TRUE(isChecked(keypads, "ChkArmA"));
    click(keypads, "ChkArmA");
    click(keypads, "DoneBtn");
    EXPECT_EQ(panel.areas.record(0).number(AreaRecord::ArmKeyKeypads), 0x04u);
}

TEST_F(SharedAreaBytes, AKeypadsAreaBoxesSetAndClearOnlyItsOwnBit)
{
    // Keypad 3 on area C's page: bit 0x04 of area C's masks, the other keypads' bits preset.
    struct Case {
        const char* box;
        const FieldDef& mask;
        uint32_t others;
    };
    // Both presets leave bit 0x04 clear, so the first toggle sets it: 0xA1 becomes 0xA5 and 0x5A
    // becomes 0x5E.
    for (const Case& c :
         {Case{"ChkArmC", AreaRecord::ArmKeyKeypads, 0xA1}, Case{"ChkStyC", AreaRecord::StayKeyKeypads, 0x5A}}) {
        SCOPED_TRACE(c.box);
        panel.areas.record(2).setNumber(c.mask, c.others);
        // A new window for each toggle makes the second one start from the stored mask, not from
        // boxes left over on screen.
        auto toggleKeypadThree = [&] {
            ui::TKbdsConf keypads(context(), nullptr);
            keypads.show();
            click(keypads, "NextBtn");
            click(keypads, "NextBtn");
            click(keypads, c.box);
            click(keypads, "DoneBtn");
        };
        toggleKeypadThree();
        EXPECT_EQ(panel.areas.record(2).number(c.mask), c.others | 0x04);
        // Area A's mask must still equal its defaults, which shows that the box wrote to area C
        // alone.
        EXPECT_EQ(panel.areas.record(0).number(c.mask), panel.areas.defaultsRecord(0).number(c.mask));
        toggleKeypadThree();
        EXPECT_EQ(panel.areas.record(2).number(c.mask), c.others);
    }
}

} // namespace
} // namespace kvt::test
