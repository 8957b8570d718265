// The numbers, dialler, miscellaneous, times and messages windows and the hub, through their widgets.
#include "WindowFixture.h"

#include "editors/DialStringCheck.h"
#include "editors/ui/EditorWindowTexts.h"
#include "editors/ui/TDialForm.h"
#include "editors/ui/TIntermed.h"
#include "editors/ui/TMiscForm.h"
#include "editors/ui/TMsgs_Form.h"
#include "editors/ui/TNumbForm.h"
#include "editors/ui/TRadioForm.h"
#include "editors/ui/TTimesForm.h"
#include "model/DialRecord.h"
#include "model/MiscRecord.h"
#include "model/NumberRecord.h"
#include "model/OutputRecord.h"
#include "model/PendantRecord.h"
#include "model/RadioRecord.h"
#include "model/SiteDiff.h"
#include "model/ZoneRecord.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kvt::test {
namespace {

// Opens the real editor windows and the hub on the fixture's panel and works them through clicks
// and typed keys. Most tests set up records, show a window, change its controls, press DoneBtn and
// compare the stored numbers, which often differ from the index of the chosen item. Records must
// be prepared before the window is shown, as it displays what it finds then. The hub tests also
// depend on the fixture's login, and on a handler that closes the modal editors the hub opens.
class OtherWindows : public WindowFixture {};

TEST_F(OtherWindows, APhoneNumberIsForcedToUpperCaseAndCheckedWhenLeft)
{
    ui::TNumbForm numbers(context(), nullptr);
    numbers.show();
    type(numbers, "Number", "0w123");
    EXPECT_EQ(control<QLineEdit>(numbers, "Number").text().toStdString(), "0W123");
    // Leaving the record is what triggers the check, so no message may appear for a number that
    // passes.
    click(numbers, "NextBtn");
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_EQ(panel.numbers.record(0).text(NumberRecord::Number), "0W123");

    // The comma fails the check. Done then shows one message, keeps the window open and leaves the
    // second record as it was.
    type(numbers, "Number", "12,34");
    click(numbers, "DoneBtn");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{std::string(kDialStringError)});
    EXPECT_TRUE(numbers.isVisible());
    EXPECT_NE(panel.numbers.record(1).text(NumberRecord::Number), "12,34");
}

TEST_F(OtherWindows, RadioCodeLabelAndTypeTable)
{
    // A Record works on the panel's own bytes, so filling it here changes what the window will
    // show. A code of all 0xFF is displayed as vacant.
    Record radio = panel.radios.record(0);
    std::ranges::fill(radio.raw(RadioRecord::RadioCode), uint8_t{0xFF});
    radio.setNumber(RadioRecord::RadioType, 12);
    Record second = panel.radios.record(1);
    const uint8_t code[] = {1, 2, 3, 4, 5};
    std::ranges::copy(code, second.raw(RadioRecord::RadioCode).begin());
    second.setNumber(RadioRecord::Flags, 0x80);
    // Type 7 selects item 0 when it is shown, so Done stores 0 for this radio although nobody
    // touched the group.
    second.setNumber(RadioRecord::RadioType, 7);

    ui::TRadioForm radios(context(), nullptr);
    radios.show();
    EXPECT_EQ(control<QLabel>(radios, "CodeMsg").text().toStdString(), "Radio Code < Vacant >");
    auto& type = control<ui::RadioGroup>(radios, "OptsGrp");
    EXPECT_EQ(type.button(type.index())->text().toStdString(), "Ness Reed Switch");
    // The stored type comes from a table and is not the item's index: item 10 is stored as 31, and
    // the value 12 set above selects "Ness Reed Switch".
    press(*type.button(10));
    click(radios, "NextBtn");
    EXPECT_EQ(panel.radios.record(0).number(RadioRecord::RadioType), 31u);
    // The label gives the five code bytes in hexadecimal, followed by the flags byte 0x80.
    EXPECT_EQ(control<QLabel>(radios, "CodeMsg").text().toStdString(), "Radio Code 0102030405 80");
    EXPECT_EQ(type.index(), 0);
    click(radios, "DoneBtn");
    EXPECT_EQ(panel.radios.record(1).number(RadioRecord::RadioType), 0u);
}

TEST_F(OtherWindows, PendantOutputBoxesThreeAndEightStoreMask0x84)
{
    // A click toggles a box, so the mask starts empty to make both clicks set their bits. Output n
    // is bit n - 1: 0x04 for output 3 plus 0x80 for output 8 gives 0x84.
    panel.pendants.record(0).setNumber(PendantRecord::OutputMask, 0);
    ui::TPendForm pendants(context(), nullptr);
    pendants.show();
    click(pendants, "Out3");
    click(pendants, "Out8");
    click(pendants, "DoneBtn");
    EXPECT_EQ(panel.pendants.record(0).number(PendantRecord::OutputMask), 0x84u);
}

TEST_F(OtherWindows, ListenBoxesAndModesOfTheDiallerAreStoredAsTheirBitsAndIndexes)
{
    ui::TDialForm dial(context(), nullptr);
    dial.show();
    // Unticks whatever the defaults have set, so that only the two boxes clicked below count.
    for (const char* box : {"KDULsn", "KDALsn", "KDSLsn", "KCULsn", "KCALsn", "KCSLsn", "KAnsw", "KAlways"})
        if (isChecked(dial, box))
            click(dial, box);
    click(dial, "KCALsn");
    click(dial, "KAlways");
    choose(dial, "ModeGrp", 3);
    choose(dial, "ProtGrp", 1);
    click(dial, "DoneBtn");
    ConstRecord d = std::as_const(panel.dialler).record(0);
    // 0x90 is 0x10 plus 0x80, which fits KCALsn and KAlways as the fifth and eighth boxes of the
    // list above.
    EXPECT_EQ(d.number(DialRecord::KeypadListen), 0x90u);
    EXPECT_EQ(d.number(DialRecord::Mode), 3u);
    EXPECT_EQ(d.number(DialRecord::ModemProtocol), 1u);
}

TEST_F(OtherWindows, ChangedNotesMarkTheSiteDetailsModifiedAndDefaultKeepsThem)
{
    // Counts the calls of the callback that marks the site details as modified.
    int marked = 0;
    panel.misc.notes() = {"alarm company"};
    {
        // The first window is closed without an edit, so Done must not call the callback although
        // the site has notes. The block destroys it before the second window is built.
        ui::TMiscForm misc(
            context(), [&] { ++marked; }, nullptr);
        misc.show();
        click(misc, "DoneBtn");
    }
    EXPECT_EQ(marked, 0);

    ui::TMiscForm misc(
        context(), [&] { ++marked; }, nullptr);
    misc.show();
    auto& memo = control<QPlainTextEdit>(misc, "Memo");
    QTest::keyClicks(&memo, "key under the mat");
    // Default drops the typed text and puts back the notes the site holds; it does not empty the
    // memo.
    click(misc, "DefaultBtn");
    EXPECT_EQ(memo.toPlainText().toStdString(), "alarm company");
    memo.appendPlainText("gate code 1234");
    click(misc, "DoneBtn");
    EXPECT_EQ(marked, 1);
    // Each line of the memo becomes one entry, and two rounds of editing still mark the details
    // only once.
    EXPECT_EQ(panel.misc.notes(), (std::vector<std::string>{"alarm company", "gate code 1234"}));
}

TEST_F(OtherWindows, MiscRadioGroupsStoreTheFlagTheirItemStandsFor)
{
    ui::TMiscForm misc(context(), {}, nullptr);
    misc.show();
    choose(misc, "InstAcx", 1);
    choose(misc, "LockGrp", 1);
    choose(misc, "ShareGrp", 1);
    click(misc, "DoneBtn");
    ConstRecord m = std::as_const(panel.misc).record(0);
    // The second item stands for 0 in InstAcx and ShareGrp but for 1 in LockGrp, so the item's
    // index must not be stored as the flag.
    EXPECT_EQ(m.number(MiscRecord::InstallerDirectAccess), 0u);
    EXPECT_EQ(m.number(MiscRecord::InstallerLockout), 1u);
    EXPECT_EQ(m.number(MiscRecord::AreaCShared), 0u);
}

TEST_F(OtherWindows, TimesDefaultRestoresTheTimesAndTouchesNothingElse)
{
    panel.zones.record(0).setNumber(ZoneRecord::EntryDelay, 77);
    panel.zones.record(0).setText(ZoneRecord::Description, "Front door");
    panel.outputs.record(2).setNumber(OutputRecord::PulseTime, 55);
    // Copied after the changes above, so the comparison at the end lists only what the window did.
    const PanelDefinition before = panel;

    ui::TTimesForm times(context(), nullptr);
    times.show();
    EXPECT_EQ(control<QLineEdit>(times, "EntDel1").text().toStdString(), "77");
    EXPECT_EQ(control<QLineEdit>(times, "Pulse3").text().toStdString(), "55");
    // Default writes to the panel at once; the comparison below finds the restored times without a
    // click on Done.
    click(times, "DefaultBtn");
    EXPECT_EQ(control<QLineEdit>(times, "EntDel1").text().toStdString(),
              std::to_string(panel.zones.defaultsRecord(0).number(ZoneRecord::EntryDelay)));

    std::vector<std::string> changed = diffSites({}, before, {}, panel);
    // Stops the test here on a wrong count, because the lines below index both entries. EntDel1 is
    // zone index 0 and Pulse3 is output index 2; the zone's description must not appear.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_TRUE(changed[0].starts_with("Zone_Class[0].EntryDelay")) << changed[0];
    EXPECT_TRUE(changed[1].starts_with("Output_Class[2].PulseTime")) << changed[1];
    EXPECT_EQ(panel.zones.record(0).text(ZoneRecord::Description), "Front door");
}

TEST_F(OtherWindows, MessagesTableListsTheUsesOfAMessageWithTheirMarks)
{
    // Zone index 1 uses message 1 with mode 3, which the table shows as a row for "Zone 2" with
    // the first two marks ticked and the third clear.
    panel.zones.record(1).setPa(ZoneRecord::PaMessage, {1, 3});
    ui::TMsgs_Form messages(context(), nullptr);
    messages.show();
    const QTableWidget& table = messages.table();
    EXPECT_EQ(table.horizontalHeaderItem(1)->text().toStdString(), "Used By");
    EXPECT_EQ(table.item(0, 1)->text().toStdString(), "Active - Zone 2");
    EXPECT_EQ(table.item(0, 2)->checkState(), Qt::Checked);
    EXPECT_EQ(table.item(0, 3)->checkState(), Qt::Checked);
    EXPECT_EQ(table.item(0, 4)->checkState(), Qt::Unchecked);
    // The window opens on message 1, so Prev wraps round to the last one.
    click(messages, "PrevBtn");
    EXPECT_EQ(control<QLabel>(messages, "MsgName").text().toStdString(), "Message 50");
}

TEST_F(OtherWindows, HubPrintStaysDisabledUntilTheReportAndTheRightAreThere)
{
    login = operatorWith(true, true);
    ui::TIntermed hub(dataModule, panel, login, {}, nullptr);
    hub.show();
    EXPECT_EQ(hub.windowTitle().toStdString(), "Configuration");
    // The right to print is there but no report is set yet, and the button needs both.
    EXPECT_FALSE(control(hub, "PrintBtn").isEnabled());
    EXPECT_TRUE(control<QPushButton>(hub, "DoneBtn").isDefault());
    hub.hide();

    int printed = 0;
    hub.setPrintReport([&](QWidget*) { ++printed; });
    hub.show();
    click(hub, "PrintBtn");
    EXPECT_EQ(printed, 1);
    // The button's state is settled when the hub is shown, so it is hidden while the login changes
    // and then shown again.
    hub.hide();

    login = operatorWith(true, false);
    hub.show();
    EXPECT_FALSE(control(hub, "PrintBtn").isEnabled());
}

TEST_F(OtherWindows, EveryCategoryButtonOpensItsEditor)
{
    ui::TIntermed hub(dataModule, panel, login, {}, nullptr);
    hub.show();
    const std::pair<const char*, const char*> kButtons[] = {{"UserBtn", "User Configuration"},
                                                            {"ZoneBtn", "Zone Configuration"},
                                                            {"PartnBtn", "Area Configuration"},
                                                            {"OutsBtn", "Output Configuration"},
                                                            {"KbdBtn", "Keypad Configuration"},
                                                            {"MsgBtn", "PA Messages"},
                                                            {"RadioBtn", "Radio Detectors"},
                                                            {"PendBtn", "Radio Pendants"},
                                                            {"TimesBtn", "Times"},
                                                            {"PhoneBtn", "Phone Number Configuration"},
                                                            {"SceneBtn", "Scenarios"},
                                                            {"DialBtn", "Dialler Configuration"},
                                                            {"MiscBtn", "Miscellaneous"}};
    for (const auto& [button, caption] : kButtons) {
        std::string title;
        // The handler has to be in place before the click, because a modal editor keeps the click
        // from returning until it is closed. Cancel closes it without storing.
        whenModal([&](QWidget& w) {
            title = w.windowTitle().toStdString();
            click(w, "CancelBtn");
        });
        click(hub, button);
        EXPECT_EQ(title, caption) << button;
    }
}

TEST_F(OtherWindows, WindowTextsCoverEverySectionWithItsCaptionsAndLists)
{
    std::vector<FormTexts> texts = ui::editorWindowTexts(dataModule);
    std::vector<std::string> sections;
    for (const FormTexts& t : texts)
        sections.push_back(t.section());
    const std::vector<std::string> expected{"INTERMEDIATE", "TZS",        "USERS", "ZONES", "AREAS",    "OUTPUTS",
                                            "KEYPAD",       "TIME ZONES", "TIMES", "RADIO", "PENDANTS", "NUMBERS",
                                            "SCENES",       "DIAL",       "MISC",  "PAMSGS"};
    // The order matters as well as the names, since the checks below pick sections by position: 2
    // is USERS, 9 is RADIO and 15 is PAMSGS.
    EXPECT_EQ(sections, expected);
    // The empty fallback makes a missing caption fail the comparison.
    EXPECT_EQ(texts[2].textOr("ErrMsg.Caption", ""), "Must be 3 or more digits!!");
    EXPECT_EQ(texts[3].textOr("ZoneMulti.Caption", ""), "Send Multiple Activatiions");
    EXPECT_EQ(texts[3].textOr("PaPage.Caption", ""), "PA Message");
    EXPECT_EQ(texts[1].textOr("ConfigItem.Caption", ""), "Configure Time Zone");
    EXPECT_EQ(texts[15].item("XList.Items", 16), "Keypad Medical");
    EXPECT_EQ(texts[9].item("OptsGrp.Items", 10), "Visonic 12 Bit PIR");
}

} // namespace
} // namespace kvt::test
