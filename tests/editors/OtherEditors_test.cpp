// The time-zone, radio, pendant, phone number, scenario, messages, dialler, miscellaneous and
// times editors, and the binding tables of all of them.

#include "EditorFixture.h"
#include "FakeView.h"

#include "editors/AreaEditor.h"
#include "editors/DialEditor.h"
#include "editors/EditorTexts.h"
#include "editors/KeypadEditor.h"
#include "editors/MessageUsage.h"
#include "editors/MiscEditor.h"
#include "editors/NumberEditor.h"
#include "editors/OutputEditor.h"
#include "editors/RadioEditor.h"
#include "editors/TimeOfDay.h"
#include "editors/TimeZoneEditor.h"
#include "editors/TimesEditor.h"
#include "editors/UserEditor.h"
#include "editors/ZoneEditor.h"
#include "model/DialRecord.h"
#include "model/MiscRecord.h"
#include "model/NumberRecord.h"
#include "model/OutputRecord.h"
#include "model/PendantRecord.h"
#include "model/RadioRecord.h"
#include "model/TimeZoneRecord.h"
#include "model/ZoneRecord.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace kvt {
namespace {

// The editor under test works directly on site.panel, so a test can prepare records before opening
// it and inspect them afterwards. panel() hands out the same object as const, so checks go through
// the read-only records.
struct SiteTest : ::testing::Test {
    test::FactorySite site;
    OperatorLogin login = test::operatorWith(true);
    const PanelDefinition& panel() const { return site.panel; }
};

// EditTimeZone takes the number as the operator sees it, counted from 1. Stepping on from 6 gives
// 7, 8 and then 1 again, so the time entered afterwards belongs to record 0.
TEST_F(SiteTest, TimeZoneEditorEntersAtTheGivenZoneAndStoresTimes)
{
    test::FakeView view{time_zone_editor::texts()};
    TimeZoneEditor editor{site.panel, view, login};
    editor.EditTimeZone(6);
    EXPECT_EQ(view.caption("TZName"), "Time Zone 6");
    for (int expected : {7, 8, 1}) {
        editor.NextBtnClick();
        EXPECT_EQ(editor.displayedTimeZone(), expected);
    }
    // 07:30 is 7 * 3600 + 30 * 60 = 27000 seconds, the unit in which both the control and the
    // record hold it.
    view.setValue("TZStart", *parseTimeOfDay("07:30"));
    editor.DoneBtnClick();
    EXPECT_EQ(panel().timeZones.record(0).number(TimeZoneRecord::StartTime), 27000u);
}

// Nothing is stored before the chart is asked for, so the line for 09:00 to 09:20 on Monday can
// come only from the controls. Slot lines are added last, which is why back() finds it.
TEST_F(SiteTest, TimeZoneChartFollowsTheShownControls)
{
    test::FakeView view{time_zone_editor::texts()};
    TimeZoneEditor editor{site.panel, view, login};
    editor.FormActivate();
    view.setChecked("Monday", true);
    view.setValue("TZStart", 9 * 3600);
    view.setValue("TZEnd", 9 * 3600 + 1200);
    auto lines = editor.TZInfoChange(60);
    // Monday is day 1 and 09:00 opens slot 27 of twenty minutes, so x = 6 + 73 + 1 + 27 = 107.
    // With a height of 60 the line runs from 60 - 8 = 52 up to 8.
    EXPECT_EQ(lines.back(), (ChartLine{107, 52, 107, 8}));
}

// The radio group holds a position in a table, not the stored type: type 12 shows as item 8, and
// item 10 is stored as type 31. A type outside the table shows as item 0, and storing that record
// then writes 0 over it, as happens to the 7 in the second record.
TEST_F(SiteTest, RadioTypesThroughTheTypeTable)
{
    test::FakeView view{radio_editor::texts()};
    RadioEditor editor{site.panel, view, login};
    site.panel.radios.record(0).setNumber(RadioRecord::RadioType, 12);
    site.panel.radios.record(1).setNumber(RadioRecord::RadioType, 7);
    editor.FormActivate();
    EXPECT_EQ(view.value("OptsGrp"), 8) << "Ness Reed Switch";
    EXPECT_EQ(view.caption("CodeMsg"), "Radio Code < Vacant >");
    view.setValue("OptsGrp", 10);
    editor.NextBtnClick();
    EXPECT_EQ(panel().radios.record(0).number(RadioRecord::RadioType), 31u);
    EXPECT_EQ(view.value("OptsGrp"), 0) << "type 7 is not in the table";
    editor.DoneBtnClick();
    EXPECT_EQ(panel().radios.record(1).number(RadioRecord::RadioType), 0u);
}

// Output n owns bit n - 1, so outputs 3 and 8 give 0x04 + 0x80 = 0x84. Previous stores the record
// before it leaves, and from the first pendant it wraps to number 20.
TEST_F(SiteTest, PendantOutputsThreeAndEightAreMask0x84)
{
    test::FakeView view{pendant_editor::texts()};
    PendantEditor editor{site.panel, view, login};
    editor.FormActivate();
    view.setChecked("Out3", true);
    view.setChecked("Out8", true);
    editor.PrevBtnClick();
    EXPECT_EQ(panel().pendants.record(0).number(PendantRecord::OutputMask), 0x84u);
    EXPECT_EQ(view.caption("PendName"), "Pendant 20");
}

// Two stages guard the number. The entry mask forces letters to upper case but lets a comma
// through; the check of the whole text then refuses it.
TEST_F(SiteTest, PhoneNumberModeAndCheck)
{
    test::FakeView view{number_editor::texts()};
    NumberEditor editor{site.panel, view, login};
    editor.FormActivate();
    // The fake window applies no entry mask, so the test filters the typed text itself.
    view.setText("Number", filterTyped(entry::upper(16), "0w123"));
    EXPECT_EQ(editor.NumberUserValidation(), std::nullopt);
    view.setText("Number", "12,34");
    EXPECT_EQ(editor.NumberUserValidation(), "'0-9' '*' '#' '-' '=' or 'W' Only!");
    view.setText("Number", "0W123");
    // The position in the mode list is stored as it is, with no table between as for the radio
    // types.
    view.setValue("NumbMode", 11);
    editor.DoneBtnClick();
    EXPECT_EQ(panel().numbers.record(0).text(NumberRecord::Number), "0W123");
    EXPECT_EQ(panel().numbers.record(0).number(NumberRecord::Mode), 11u);
}

// A PA reference is written as message number, then mode. Mode 3 marks the first two columns, mode
// 4 the last two and mode 0 none, yet a use with mode 0 still gets its row. Zones come before
// outputs, and the general messages follow.
TEST_F(SiteTest, MessageTableRowsInOrderWithTheirMarks)
{
    site.panel.zones.record(1).setPa(ZoneRecord::PaMessage, {5, 3});
    site.panel.outputs.record(0).setPa(OutputRecord::OffMessage, {5, 4});
    site.panel.misc.record(0).setPa(MiscRecord::PaMessages, {5, 0}, 6);
    auto rows = messageUses(panel(), 5, message_window::sourceWords());
    const std::vector<MessageUse> expected{
        {"Active - Zone 2", {true, true, false}},
        {"Off - Output 1", {false, true, true}},
        {"Keypad Fire", {false, false, false}},
    };
    EXPECT_EQ(rows, expected);
}

// Sixteen zones and eight outputs make 24 uses, four more than the table holds. The zones fill
// rows 1 to 16, so row 20 is the fourth output and the rest are dropped.
TEST_F(SiteTest, MessageTableStopsAtTwentyRows)
{
    for (size_t z = 0; z < 16; ++z)
        site.panel.zones.record(z).setPa(ZoneRecord::PaMessage, {9, 0});
    for (size_t o = 0; o < 8; ++o)
        site.panel.outputs.record(o).setPa(OutputRecord::OnMessage, {9, 0});
    auto rows = messageUses(panel(), 9, message_window::sourceWords());
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.back().usedBy, "On - Output 4");

    test::FakeView view{message_window::texts()};
    MessageWindow window{panel(), view};
    window.FormActivate();
    // The window opens at message 1, so one step back wraps to the last, 50.
    window.PrevBtnClick();
    EXPECT_EQ(window.message(), 50);
    EXPECT_EQ(view.caption("MsgName"), "Message 50");
}

// The eight listen boxes share one mask, while the mode and protocol groups store their item
// number directly.
TEST_F(SiteTest, DiallerListenMaskModeAndTestTime)
{
    test::FakeView view{dial_editor::texts()};
    DialEditor editor{site.panel, view, login};
    editor.FormActivate();
    // All eight boxes are cleared first, so that the mask shows just the two ticked below,
    // whatever the factory settings had ticked.
    for (const char* box : {"KDULsn", "KDALsn", "KDSLsn", "KCULsn", "KCALsn", "KCSLsn", "KAnsw", "KAlways"})
        view.setChecked(box, false);
    view.setChecked("KCALsn", true);
    view.setChecked("KAlways", true);
    view.setValue("ModeGrp", 3);
    view.setValue("ProtGrp", 1);
    view.setValue("TimStart", *parseTimeOfDay("23:00"));
    editor.DoneBtnClick();
    ConstRecord dial = panel().dialler.record(0);
    // Two boxes, two bits: 0x10 + 0x80 = 0x90.
    EXPECT_EQ(dial.number(DialRecord::KeypadListen), 0x90u);
    EXPECT_EQ(dial.number(DialRecord::Mode), 3u);
    EXPECT_EQ(dial.number(DialRecord::ModemProtocol), 1u);
    // 23 * 3600 = 82800 seconds.
    EXPECT_EQ(dial.number(DialRecord::TestTime), 82800u);
}

// The view and the flag are declared before the editor, so both exist when its constructor runs.
// The callback captures this fixture and records that the editor reported a change to the site.
struct MiscTest : SiteTest {
    test::FakeView view{misc_editor::texts()};
    bool siteModified = false;
    MiscEditor editor{site.panel, view, login, [this] { siteModified = true; }};
};

TEST_F(MiscTest, RadioGroupsStoreTheirFlag)
{
    struct Case {
        const char* group;
        int64_t item;
        const FieldDef* field;
        uint32_t stored;
    };
    // Item number and flag agree for LockGrp and Leds but are opposed for the other three groups:
    // item 1 of InstAcx stores 0, and item 0 of EOLGrp stores 1. Treating all groups alike would
    // reverse some settings without any error.
    const Case cases[] = {
        {"InstAcx", 1, &MiscRecord::InstallerDirectAccess, 0},
        {"LockGrp", 1, &MiscRecord::InstallerLockout, 1},
        {"ShareGrp", 1, &MiscRecord::AreaCShared, 0},
        {"Leds", 1, &MiscRecord::LedsOffIdle, 1},
        {"EOLGrp", 0, &MiscRecord::TamperEol, 1},
    };
    editor.FormActivate();
    EXPECT_EQ(view.value("InstAcx"), 0) << "the factory 1 shows Allowed";
    for (const Case& c : cases)
        view.setValue(c.group, c.item);
    editor.DoneBtnClick();
    for (const Case& c : cases)
        EXPECT_EQ(panel().misc.record(0).number(*c.field), c.stored) << c.group;
}

// Notes lie outside what AllUnchanged compares, so the editor reports a change to them through its
// callback. Done with the same text reports nothing. Default puts the stored notes back into the
// memo instead of emptying it, and line breaks in the memo separate the stored lines.
TEST_F(MiscTest, NotesMarkTheSiteModifiedAndSurviveDefault)
{
    site.panel.misc.notes() = {"Key safe at back door"};
    editor.FormActivate();
    EXPECT_EQ(view.text("Memo"), "Key safe at back door");
    editor.DoneBtnClick();
    EXPECT_FALSE(siteModified);

    view.setText("Memo", "Typed then discarded");
    editor.DefaultBtnClick();
    EXPECT_EQ(view.text("Memo"), "Key safe at back door");

    view.setText("Memo", "Line one\nLine two");
    editor.DoneBtnClick();
    EXPECT_TRUE(siteModified);
    EXPECT_EQ(site.panel.misc.notes(), (std::vector<std::string>{"Line one", "Line two"}));
    EXPECT_TRUE(site.panel.AllUnchanged());
}

// A second editor is built on the fixture's view, this time for an operator without the right. The
// fake still accepts input while read-only, so the test shows that the editor itself refuses to
// store it.
TEST_F(MiscTest, WithoutRightNothingChangesNotesIncluded)
{
    OperatorLogin viewer = test::operatorWith(false);
    MiscEditor readOnly{site.panel, view, viewer, [this] { siteModified = true; }};
    readOnly.FormActivate();
    EXPECT_TRUE(view.readOnly);
    view.setText("Memo", "Not stored");
    view.setValue("LockGrp", 1);
    readOnly.DoneBtnClick();
    EXPECT_FALSE(siteModified);
    EXPECT_TRUE(site.panel.misc.notes().empty());
    EXPECT_TRUE(site.panel.AllUnchanged());
}

// A pulse time typed here is stored in the record of the output itself: Pulse3 belongs to outputs
// record 2. Default must therefore reset single fields and not whole records, or it would wipe
// settings such as Flash.
TEST_F(SiteTest, TimesEditorSharesFieldsAndItsDefaultTouchesOnlyTimes)
{
    test::FakeView view{times_editor::texts()};
    TimesEditor editor{site.panel, view, login};
    editor.FormShow();
    editor.FormActivate();
    EXPECT_EQ(view.value("EntDel1"), 20);
    view.setValue("Pulse3", 15);
    editor.DoneBtnClick();
    EXPECT_EQ(panel().outputs.record(2).number(OutputRecord::PulseTime), 15u);

    site.panel.outputs.record(2).setFlag(OutputRecord::Flash, true);
    editor.DefaultBtnClick();
    EXPECT_EQ(view.value("Pulse3"), 1);
    EXPECT_EQ(panel().outputs.record(2).number(OutputRecord::PulseTime), 1u);
    EXPECT_TRUE(panel().outputs.record(2).flag(OutputRecord::Flash)) << "not a time field";
}

// Pairs a binding table with the name of the store whose layout must hold its fields.
struct EditorTable {
    const BindingTable* bindings;
    std::string_view store;
};

TEST(BindingTables, EveryRowNamesAFieldOfItsStoreAndEveryControlOnce)
{
    const EditorTable tables[] = {
        {&user_editor::bindings(), "User_Class"},   {&zone_editor::bindings(), "Zone_Class"},
        {&area_editor::bindings(), "Partn_Class"},  {&output_editor::bindings(), "Output_Class"},
        {&keypad_editor::bindings(), "Kbd_Class"},  {&time_zone_editor::bindings(), "TZone_Class"},
        {&radio_editor::bindings(), "Radio_Class"}, {&pendant_editor::bindings(), "Pend_Class"},
        {&number_editor::bindings(), "Numb_Class"}, {&scene_editor::bindings(), "Scene_Class"},
        {&dial_editor::bindings(), "Dial_Class"},   {&misc_editor::bindings(), "Misc_Class"},
    };
    PanelDefinition panel;
    for (const EditorTable& t : tables) {
        const RecordLayout& layout = panel.findStore(t.store)->layout();
        std::set<std::string> controls;
        for (const ControlBinding& b : *t.bindings) {
            // Pointers are compared, not names. A row bound to a field of the same name from
            // another record type would fail here, since the layout's own definition is a
            // different object.
            EXPECT_EQ(layout.find(b.field->name), b.field) << t.store << " " << b.control;
            // insert reports false in second when the control is already in the set. The set
            // starts empty for each table, so two editors may use the same control name.
            EXPECT_TRUE(controls.insert(b.control).second) << t.store << " repeats " << b.control;
        }
    }
}

TEST(EditorTexts, SixteenSectionsWithTheirWindowCaptions)
{
    std::vector<std::string> sections;
    for (const FormTexts* form : allEditorTexts())
        sections.push_back(form->section());
    const std::vector<std::string> expected{"INTERMEDIATE", "TZS",        "USERS", "ZONES", "AREAS",    "OUTPUTS",
                                            "KEYPAD",       "TIME ZONES", "TIMES", "RADIO", "PENDANTS", "NUMBERS",
                                            "SCENES",       "DIAL",       "MISC",  "PAMSGS"};
    EXPECT_EQ(sections, expected);
    EXPECT_EQ(captionIn(zone_editor::texts(), "Form"), "Zone Configuration");
    EXPECT_EQ(captionIn(zone_editor::texts(), "ZoneMulti"), "Send Multiple Activatiions");
    EXPECT_EQ(captionIn(area_editor::texts(), "LabMsg1"), "Message");
    EXPECT_EQ(user_editor::texts().textOr("DefaultBtn.Hint", ""), "Set Defaults for THIS User");
    // An assertion rather than an expectation, because the next line follows the pointer.
    ASSERT_NE(number_editor::texts().list("NumbMode.Items"), nullptr);
    EXPECT_EQ(number_editor::texts().list("NumbMode.Items")->items.at(11), "4+2 C-20");
    EXPECT_EQ(captionIn(editor_hub::texts(), "PartnBtn"), "Areas (Partitions)");
}

} // namespace
} // namespace kvt
