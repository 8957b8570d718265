// The zones editor's source and enabling rules, and the area bytes that the areas, outputs and
// keypads editors share.

#include "EditorFixture.h"
#include "FakeView.h"

#include "editors/AreaEditor.h"
#include "editors/KeypadEditor.h"
#include "editors/OutputEditor.h"
#include "editors/ZoneEditor.h"
#include "model/AreaRecord.h"
#include "model/OutputRecord.h"
#include "model/ZoneRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace kvt {
namespace {

// Drives the zones, areas, outputs and keypads editors against one site, with a FakeView standing
// in for the widgets. A test prepares records first, calls FormActivate to load them, changes the
// view, calls a handler and then reads the view or the stored record. Next and Done write the
// shown record back to site.panel, which is the state the editors have in common. Indexes start at
// 0 while the numbers on the screen start at 1, so index 11 is zone 12.
struct EditorTest : ::testing::Test {
    test::FactorySite site;
    OperatorLogin login = test::operatorWith(true);

    template <typename Editor>
    static void goTo(Editor& editor, size_t index)
    {
        // The loop ends only on a match, so the index must be below the editor's count. Records
        // passed on the way are stored, as with any click on Next.
        while (editor.index() != index)
            editor.NextBtnClick();
    }
};

struct ZoneEditorTest : EditorTest {
    // Members are built in the order they are declared, and the editor's constructor takes the
    // view, so the view has to stand first.
    test::FakeView view{zone_editor::texts()};
    ZoneEditor editor{site.panel, view, login};
    ConstRecord zone(size_t i) const { return std::as_const(site.panel).zones.record(i); }
};

TEST_F(ZoneEditorTest, SourceRule)
{
    struct Case {
        size_t zone;
        uint8_t clicked;
        uint8_t shown;
    };
    // Index 2 cannot be unused and falls back to NC, but it keeps Vib. Index 11 is the reverse:
    // Vib falls back to NC and Unused stays. One editor runs all rows, so a row starts from the
    // source that the row before it left.
    const Case cases[] = {
        {2, ZoneRecord::kSourceUnused, ZoneRecord::kSourceNC},
        {2, ZoneRecord::kSourceVib, ZoneRecord::kSourceVib},
        {11, ZoneRecord::kSourceVib, ZoneRecord::kSourceNC},
        {11, ZoneRecord::kSourceUnused, ZoneRecord::kSourceUnused},
        {11, ZoneRecord::kSourceRadio, ZoneRecord::kSourceRadio},
    };
    editor.FormActivate();
    for (const Case& c : cases) {
        goTo(editor, c.zone);
        view.setValue("SrceGrp", c.clicked);
        editor.ZoneSourceClick();
        EXPECT_EQ(view.value("SrceGrp"), c.shown) << "zone " << c.zone + 1;
    }
}

TEST_F(ZoneEditorTest, VibrationSensitivityFollowsTheSource)
{
    editor.FormActivate();
    goTo(editor, 4);
    view.setValue("SrceGrp", ZoneRecord::kSourceVib);
    editor.ZoneSourceClick();
    EXPECT_EQ(view.value("ZoneVibSense"), 1);
    EXPECT_EQ(view.minimum["ZoneVibSense"], 1);
    EXPECT_TRUE(view.isEnabled("ZoneVibSense"));

    // Leaving Vib has to lower the minimum together with the value, because 0 lies below the
    // minimum of 1 set above.
    view.setValue("SrceGrp", ZoneRecord::kSourceNO);
    editor.ZoneSourceClick();
    EXPECT_EQ(view.value("ZoneVibSense"), 0);
    EXPECT_EQ(view.minimum["ZoneVibSense"], 0);
    EXPECT_FALSE(view.isEnabled("ZoneVibSense"));
}

TEST_F(ZoneEditorTest, UnusedZoneIsStoredAsItsDefaults)
{
    site.panel.zones.record(11).setNumber(ZoneRecord::Source, ZoneRecord::kSourceNC);
    site.panel.zones.record(11).setText(ZoneRecord::Description, "Garage");
    editor.FormActivate();
    goTo(editor, 11);
    // Proves that the description was loaded; otherwise the empty text checked at the end would
    // say nothing.
    EXPECT_EQ(view.text("ZoneDetail"), "Garage");
    view.setValue("SrceGrp", ZoneRecord::kSourceUnused);
    editor.ZoneSourceClick();
    // Set after the zone became unused, so Done must write the defaults instead of what the view
    // still holds.
    view.setValue("ZoneEntDel", 45);
    editor.DoneBtnClick();

    auto stored = zone(11).bytes();
    auto defaults = site.panel.zones.defaultsRecord(11).bytes();
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), defaults.begin()));
    EXPECT_EQ(view.text("ZoneDetail"), "");
    EXPECT_FALSE(view.isEnabled("PaPage"));
    EXPECT_FALSE(view.isEnabled("DialPage"));
    EXPECT_FALSE(view.isEnabled("ZoneEntDel"));
    // The PA and dial pages are disabled for an unused zone, so the basic page has to be the one
    // in front.
    EXPECT_EQ(view.pages["ZoneTab"], "BasicPage");
}

TEST_F(ZoneEditorTest, EndOfLineResistorOnlyOnZonesOneToEight)
{
    editor.FormActivate();
    EXPECT_TRUE(view.isVisible("ChkZEol"));
    goTo(editor, 9);
    EXPECT_FALSE(view.isVisible("ChkZEol"));
    EXPECT_FALSE(view.isEnabled("ChkZEol"));
}

TEST_F(ZoneEditorTest, PaMessageModeBoxes)
{
    // The mode is a number for a combination of boxes, not one bit per box: 4 ticks ChkSir1 and
    // ChkRpt1. Swapping ChkSir1 for ChkVol1 below leaves ChkVol1 and ChkRpt1, which is mode 3.
    site.panel.zones.record(0).setPa(ZoneRecord::PaMessage, {7, 4});
    editor.FormActivate();
    EXPECT_EQ(view.value("OnNumb"), 7);
    EXPECT_TRUE(view.checked("ChkSir1"));
    EXPECT_TRUE(view.checked("ChkRpt1"));
    EXPECT_FALSE(view.checked("ChkVol1"));
    view.setChecked("ChkSir1", false);
    view.setChecked("ChkVol1", true);
    editor.DoneBtnClick();
    EXPECT_EQ(zone(0).pa(ZoneRecord::PaMessage), (PaMessage{7, 3}));
}

TEST_F(ZoneEditorTest, UntouchedZonesLeaveTheSiteUnchanged)
{
    editor.FormActivate();
    // As many clicks as there are zones leave each zone once, so loading and storing must give
    // back the same bytes for all of them.
    for (size_t i = 0; i < editor.count(); ++i)
        editor.NextBtnClick();
    EXPECT_TRUE(site.panel.AllUnchanged());
}

// Each editor has its own view, so a change made in one reaches another only through site.panel.
// The second editor must therefore be activated after the first has stored.
struct AreaEditorTest : EditorTest {
    test::FakeView areaView{area_editor::texts()};
    AreaEditor areas{site.panel, areaView, login};
    test::FakeView outputView{output_editor::texts()};
    OutputEditor outputs{site.panel, outputView, login};
    test::FakeView keypadView{keypad_editor::texts()};
    KeypadEditor keypads{site.panel, keypadView, login};
    Record area(size_t i) { return site.panel.areas.record(i); }
};

TEST_F(AreaEditorTest, LabelsAndWrapAround)
{
    areas.FormActivate();
    EXPECT_EQ(areaView.caption("PartnName"), "Area A");
    // Three areas form a ring: Prev from A lands on C, and two steps of Next go over A to B.
    areas.PrevBtnClick();
    EXPECT_EQ(areaView.caption("PartnName"), "Area C");
    areas.NextBtnClick();
    areas.NextBtnClick();
    EXPECT_EQ(areaView.caption("PartnName"), "Area B");
}

TEST_F(AreaEditorTest, OutputPagesCarryTheOutputDescriptionOrItsNumber)
{
    site.panel.outputs.record(0).setText(OutputRecord::Description, "Siren");
    areas.FormActivate();
    EXPECT_EQ(areaView.caption("OutLab1"), "Siren");
    EXPECT_EQ(areaView.caption("OutLab3"), "Output 3");
    EXPECT_EQ(areaView.items("Out8Checks"), area_editor::outputFunctionItems()) << "lists copied on opening";
}

TEST_F(AreaEditorTest, FollowArmOnOutputThreeIsByte157AndShowsInTheOutputsEditor)
{
    areas.FormActivate();
    // Output index 2 with item 11 is byte 157, and the next test has output index 1 with item 3 at
    // byte 133. Both fit 114 + 16 * output index + item.
    areaView.setItemChecked("Out3Checks", 11, true);
    areas.DoneBtnClick();
    EXPECT_EQ(area(0).bytes()[157], 1);

    outputs.FormActivate();
    goTo(outputs, 2);
    EXPECT_TRUE(outputView.itemChecked("OutAChecks", 11));
    EXPECT_FALSE(outputView.itemChecked("OutBChecks", 11));
}

TEST_F(AreaEditorTest, ZonesSealedOnPageBOfOutputTwoIsByte133OfAreaB)
{
    outputs.FormActivate();
    outputs.NextBtnClick();
    outputView.setItemChecked("OutBChecks", 3, true);
    outputs.DoneBtnClick();
    // The page letter picks the area record and the offset stays the same, so page B writes to
    // area 1 and byte 133 of area 0 stays clear.
    EXPECT_EQ(area(1).bytes()[133], 1);
    EXPECT_EQ(area(0).bytes()[133], 0);

    areas.FormActivate();
    areas.NextBtnClick();
    EXPECT_TRUE(areaView.itemChecked("Out2Checks", 3));
}

TEST_F(AreaEditorTest, OutputDefaultLeavesTheAreasAlone)
{
    // The tick for output index 3, item 5 lives in the area's record. Default resets the output's
    // own record, so OnDelay goes from 9 to 0 while this tick survives.
    area(0).setOutputControl(AreaRecord::OutputControl, 3, 5, true);
    site.panel.outputs.record(3).setNumber(OutputRecord::OnDelay, 9);
    outputs.FormActivate();
    goTo(outputs, 3);
    outputs.DefaultBtnClick();
    EXPECT_EQ(std::as_const(site.panel).outputs.record(3).number(OutputRecord::OnDelay), 0u);
    EXPECT_TRUE(area(0).outputControl(AreaRecord::OutputControl, 3, 5));
    EXPECT_TRUE(outputView.itemChecked("OutAChecks", 5));
}

TEST_F(AreaEditorTest, ArmKeyOfKeypadSixIsBit0x20)
{
    // Clearing the mask first leaves keypad 6 as the only bit: 1 << 5 is 0x20.
    area(0).setNumber(AreaRecord::ArmKeyKeypads, 0);
    areas.FormActivate();
    areaView.setChecked("KA6", true);
    areas.DoneBtnClick();
    EXPECT_EQ(area(0).number(AreaRecord::ArmKeyKeypads), 0x20u);

    keypads.FormActivate();
    goTo(keypads, 5);
    EXPECT_TRUE(keypadView.checked("ChkArmA"));
    EXPECT_TRUE(keypadView.checked("ChkArmB")) << "area B keeps its factory mask 0xFF";
}

TEST_F(AreaEditorTest, KeypadTouchesOnlyItsOwnBit)
{
    // 0x51 holds the bits of keypads 1, 5 and 7. Keypad 3 adds 0x04, giving 0x55, and unticking it
    // must bring back exactly 0x51.
    area(2).setNumber(AreaRecord::ArmKeyKeypads, 0x51);
    keypads.FormActivate();
    goTo(keypads, 2);
    keypadView.setChecked("ChkArmC", true);
    keypads.DoneBtnClick();
    EXPECT_EQ(area(2).number(AreaRecord::ArmKeyKeypads), 0x55u);
    keypadView.setChecked("ChkArmC", false);
    keypads.DoneBtnClick();
    EXPECT_EQ(area(2).number(AreaRecord::ArmKeyKeypads), 0x51u);
}

TEST_F(AreaEditorTest, StayEntryDelayAndPrivateMaskAreStored)
{
    areas.FormActivate();
    areaView.setValue("StayDel", 35);
    // The mask is written straight into the editor, not through the view, and reaches the record
    // only with Done.
    areas.privateMask(0) = 0x81;
    areas.DoneBtnClick();
    EXPECT_EQ(area(0).number(AreaRecord::StayEntryDelay), 35u);
    EXPECT_EQ(area(0).number(AreaRecord::TimeZoneMask), 0x81u);
}

TEST_F(AreaEditorTest, UntouchedEditorsLeaveTheSiteUnchanged)
{
    areas.FormActivate();
    for (size_t i = 0; i < areas.count(); ++i)
        areas.NextBtnClick();
    outputs.FormActivate();
    for (size_t i = 0; i < outputs.count(); ++i)
        outputs.NextBtnClick();
    keypads.FormActivate();
    for (size_t i = 0; i < keypads.count(); ++i)
        keypads.NextBtnClick();
    // One check at the end covers all three editors, since outputs and keypads write into the area
    // records as well.
    EXPECT_TRUE(site.panel.AllUnchanged());
}

} // namespace
} // namespace kvt
