/*
 * Drives the main form through its buttons and menu entries against a simulated panel, and checks
 * transfers, site files, status texts and the transfer history. Each test starts the form and logs
 * in; those that need the link then go through connectToPanel before they press a transfer button.
 * Waiting means running ticks until a condition on the protocol or a widget holds. Answers for
 * message boxes and file dialogs are set before the click that opens them, and what a box said is
 * read afterwards from the list of shown boxes.
 */
#include "MainFormFixture.h"

#include "history/HistoryDatabase.h"
#include "image/Panel06.h"
#include "model/SiteAssignment.h"
#include "shell/ToPanelPreview.h"
#include "sim/SimulatedPanel.h"
#include "ui/FileDialogs.h"

#include <QProgressBar>

namespace kvt::test {
namespace {

class SiteAndLink : public MainFormFixture {
protected:
    // Three waits in a row: the panel accepts the code, the form offers the read button, the
    // panel's clock has arrived. A failed ASSERT returns from this helper alone, so the calling
    // test records the failure and still goes on.
    void connectToPanel()
    {
        click("DialBtn");
        ASSERT_TRUE(runTicksUntil([this] { return form->protocol().connected() && form->protocol().codeAccepted(); }));
        // A disabled button ignores a click, so a test that presses DownBtn right after connecting
        // depends on this wait.
        ASSERT_TRUE(runTicksUntil([this] { return widget<QToolButton>("DownBtn")->isEnabled(); }));
        // Tests look at the clock labels straight after connecting, so the clock record must be in
        // by then.
        ASSERT_TRUE(runTicksUntil([this] { return form->protocol().clockRecord().has_value(); }));
    }
};

// One field is edited between a read and a write, then the simulated panel's own memory is decoded
// to compare.
TEST_F(SiteAndLink, ReadEditWriteAgainstTheSimulatedPanel)
{
    start();
    logIn();
    EXPECT_EQ(form->statusText(1), "Direct");
    ASSERT_TRUE(widget<QPushButton>("DialBtn")->isEnabled());
    EXPECT_EQ(widget<QPushButton>("DialBtn")->text(), "Start");
    connectToPanel();
    EXPECT_TRUE(widget<QLabel>("Message")->isVisible());
    EXPECT_TRUE(widget<QLabel>("Message")->text().startsWith("Panel Version"));
    EXPECT_TRUE(widget<QLabel>("PanClock")->isVisible());
    EXPECT_EQ(widget<QLabel>("PanClock")->text().size(), 19) << widget<QLabel>("PanClock")->text().toStdString();

    // The signal keeps the peak, because the meter goes back to rest after a transfer and its
    // value at the end of the wait proves nothing.
    int highest = 0;
    QObject::connect(widget<QProgressBar>("Meter"), &QProgressBar::valueChanged,
                     [&highest](int value) { highest = std::max(highest, value); });
    click("DownBtn");
    ASSERT_TRUE(
        runTicksUntil([this] { return form->protocol().referenceValid() && form->protocol().activeCommand() == 0; }));
    EXPECT_EQ(highest, 100);

    // Indexes count from 0 while the question counts zones from 1: Zone_Class[3] is record(3) and
    // is listed as "Zone 4".
    applyAssignment("Zone_Class[3].EntryDelay=45", form->site().details, form->site().panel);
    ui::MessageBoxes::setNextAnswer(BoxButton::Yes);
    click("UpBtn");
    const auto& question = ui::MessageBoxes::shown().back();
    EXPECT_EQ(question.message.text, "Are you sure you want to send the data TO the panel?");
    EXPECT_EQ(question.message.caption, "Making Sure...");
    // The line is checked in two parts around the old value, so the test need not know which delay
    // the panel held before.
    EXPECT_NE(question.details.find("Zone 4, Entry Delay: "), std::string::npos) << question.details;
    EXPECT_NE(question.details.find(" -> 45"), std::string::npos) << question.details;
    // activeCommand is still 0 while the write is queued, so nextCommand must be 0 as well before
    // the write counts as done.
    ASSERT_TRUE(runTicksUntil([this] {
        return form->protocol().activeCommand() == 0 && form->protocol().nextCommand() == 0 &&
               !widget<QToolButton>("UpBtn")->isChecked();
    }));

    // What the panel now holds reads back as the edited site.
    PanelDefinition readBack = form->site().panel;
    SiteDetails details = form->site().details;
    // Decode fills readBack from the image's working memory, so the panel's bytes have to be
    // copied in first. Working on copies leaves the form's own site untouched.
    Panel06 image(readBack, details.blockChecks);
    image.working() = panel->panel().memory();
    image.Decode();
    EXPECT_EQ(readBack.zones.record(3).number(ZoneRecord::EntryDelay), 45);
}

TEST_F(SiteAndLink, StopHidesThePanelsVersionAndClock)
{
    start();
    logIn();
    connectToPanel();
    // The label has to be seen visible first, or its being hidden later would show nothing.
    ASSERT_TRUE(widget<QLabel>("PClock")->isVisible());
    click("HangBtn");
    ASSERT_TRUE(runTicksUntil([this] { return form->protocol().linkStopped(); }));
    for (const char* name : {"Message", "PClock", "PanClock"})
        EXPECT_FALSE(widget<QLabel>(name)->isVisible()) << name;
    EXPECT_TRUE(widget<QPushButton>("DialBtn")->isEnabled());
}

TEST_F(SiteAndLink, TheLightsShowTheLinesTrafficAndGoOutWhenItStops)
{
    start();
    logIn();
    // A label without the "lit" property gives an invalid QVariant, which reads as false, so such
    // a light counts as out.
    const auto lit = [this](const char* light) { return widget<QLabel>(light)->property("lit").toBool(); };
    EXPECT_FALSE(lit("RXDLight"));
    EXPECT_FALSE(lit("TXDLight"));
    connectToPanel();
    // The two flags remember earlier ticks, since the lights need not be lit at the same moment.
    bool received = false;
    bool sent = false;
    ASSERT_TRUE(runTicksUntil([&] {
        received = received || lit("RXDLight");
        sent = sent || lit("TXDLight");
        return received && sent;
    }));

    click("HangBtn");
    ASSERT_TRUE(runTicksUntil([this] { return form->protocol().linkStopped(); }));
    // Here both lights must be out on the same tick, unlike the wait above, which adds up what it
    // has seen.
    ASSERT_TRUE(runTicksUntil([&] { return !lit("RXDLight") && !lit("TXDLight"); }, 3));
}

TEST_F(SiteAndLink, TheToPanelQuestionListsTheChangesInTheEditorsWordsAlsoAfterALoad)
{
    start();
    logIn();
    connectToPanel();
    // Before a read nothing finer than the check values is known.
    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    // The answer is No, so nothing is sent and the panel's memory stays as it was for the read
    // that follows.
    click("UpBtn");
    EXPECT_EQ(ui::MessageBoxes::shown().back().details, builtInToPanelPreviewTexts().imageUnknown);
    EXPECT_EQ(ui::MessageBoxes::shown().back().defaultButton, BoxButton::No);

    click("DownBtn");
    ASSERT_TRUE(
        runTicksUntil([this] { return form->protocol().referenceValid() && form->protocol().activeCommand() == 0; }));
    // The new delay is built from the one just read, so it differs whatever the panel holds: 30
    // would be listed as "30 -> 35".
    const auto delay = form->site().panel.zones.record(0).number(ZoneRecord::EntryDelay);
    applyAssignment("Zone_Class[0].Description=Front door", form->site().details, form->site().panel);
    applyAssignment("Zone_Class[0].EntryDelay=" + std::to_string(delay + 5), form->site().details, form->site().panel);
    const QString file = QString::fromStdString((folder / "visit.C16").string());
    ui::FileDialogs::setNextFileName(file);
    click("SaveBtn");
    // New asks about saving only if the site needs it, so an answer is set only in that case.
    if (form->site().needsSaveQuestion())
        ui::MessageBoxes::setNextAnswer(BoxButton::No);
    // New clears the edits from the form, so the description and delay listed later can only have
    // come back from the file.
    click("NewBtn");
    ui::FileDialogs::setNextFileName(file);
    click("LoadBtn");

    // The panel's memory from this connection's read still decides what the list holds.
    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    click("UpBtn");
    const std::string details = ui::MessageBoxes::shown().back().details;
    EXPECT_NE(
        details.find("Zone 1 (Front door), Entry Delay: " + std::to_string(delay) + " -> " + std::to_string(delay + 5)),
        std::string::npos)
        << details;
    // The assignment syntax used to make the edits must not show up in the operator's list.
    EXPECT_EQ(details.find("Zone_Class"), std::string::npos) << details;
}

TEST_F(SiteAndLink, TransfersAreFiledUnderTheNameTheSiteWasLastSavedOrLoadedUnder)
{
    start();
    logIn();
    const QString file = QString::fromStdString((folder / "Smith Farm.C16").string());
    ui::FileDialogs::setNextFileName(file);
    click("SaveBtn");
    EXPECT_EQ(form->site().name, "Untitled"); // Save leaves the site's name as it is
    connectToPanel();
    // Each call makes one read from the panel and returns the whole history, so the count grows by
    // one per call: 1 after the first, 2 after the second.
    const auto readAndList = [this] {
        click("DownBtn");
        // The read asked for is pending until it starts: a memory read earlier in this connection
        // must not end the wait.
        EXPECT_TRUE(runTicksUntil([this] {
            return form->protocol().referenceValid() && form->protocol().activeCommand() == 0 &&
                   form->protocol().nextCommand() == 0;
        }));
        // The history is opened by its path in the data folder, apart from the form, so the list
        // holds what was really stored.
        return HistoryDatabase(folder / "data" / HistoryDatabase::kFileName, HistoryTime{}).list();
    };
    std::vector<HistoryRecord> records = readAndList();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].facts.site, "Smith Farm");
    EXPECT_TRUE(records[0].firstOfSite);

    if (form->site().needsSaveQuestion())
        ui::MessageBoxes::setNextAnswer(BoxButton::No);
    click("NewBtn");
    ui::FileDialogs::setNextFileName(file);
    click("LoadBtn");
    records = readAndList();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].facts.site, "Smith Farm");
    // The name now comes from loading instead of saving, yet the record joins the same site and is
    // no longer its first.
    EXPECT_FALSE(records[0].firstOfSite);
}

TEST_F(SiteAndLink, PanelWithoutCodeIsAcceptedAndGetsTheSitesCode)
{
    // Code 0 stands for a panel that has no code yet; it is accepted although the site's code is
    // 4321.
    start({.panelCode = 0});
    logIn();
    form->site().details.securityCode = 4321;
    // The site and its edit field are given the same code, so neither can overwrite the other with
    // an older value.
    widget<QLineEdit>("SecCode")->setText("4321");
    connectToPanel();
    EXPECT_TRUE(form->protocol().codeAccepted());
    click("UpdateBtn");
    ASSERT_TRUE(runTicksUntil([this] { return panel->panel().securityCode() == 4321; }));
}

TEST_F(SiteAndLink, CancelOnTheSaveQuestionKeepsTheProgramRunning)
{
    start();
    logIn();
    // The text is typed rather than assigned, so that the form's own edit handling is what marks
    // the details as modified.
    QTest::keyClicks(widget<QLineEdit>("Location"), "Smith Farm");
    widget<QLineEdit>("Location")->clearFocus();
    // Return finishes a line edit in Qt even where the field never had the focus to lose.
    QTest::keyClick(widget<QLineEdit>("Location"), Qt::Key_Return);
    ASSERT_TRUE(form->site().detailsModified);
    ui::MessageBoxes::setNextAnswer(BoxButton::Cancel);
    click("ExBtn");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ui::MessageBoxes::shown().back().message.text, "Do you want to SAVE the existing data first?");
}

TEST_F(SiteAndLink, ImportExportRoundTripNamesTheSiteByTheFirstDot)
{
    start();
    logIn();
    applyAssignment("Zone_Class[0].EntryDelay=33", form->site().details, form->site().panel);
    form->site().details.location = "Smith Farm";
    // The name has two dots on purpose: cut at the first it gives "Smith", cut at the last it
    // would give "Smith.shop".
    const QString file = QString::fromStdString((folder / "Smith.shop.x16").string());
    ui::FileDialogs::setNextFileName(file);
    action("ExportItem")->trigger();

    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    trigger("NewItem");
    // The empty location shows that the value found after the import came from the file.
    EXPECT_EQ(form->site().details.location, "");
    ui::FileDialogs::setNextFileName(file);
    trigger("ImportItem");
    EXPECT_EQ(form->site().name, "Smith");
    EXPECT_EQ(form->statusText(2), "Smith Loaded");
    EXPECT_EQ(form->site().details.location, "Smith Farm");
    EXPECT_EQ(form->site().panel.zones.record(0).number(ZoneRecord::EntryDelay), 33);
    EXPECT_EQ(widget<QLineEdit>("Location")->text(), "Smith Farm");
}

TEST_F(SiteAndLink, NewRestoresTheDefaultsAndSaysSo)
{
    start();
    logIn();
    applyAssignment("Zone_Class[0].EntryDelay=33", form->site().details, form->site().panel);
    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    click("NewBtn");
    EXPECT_EQ(form->statusText(2), "Data Initialised");
    // The defaults also become the new point of comparison, so the edit to 33 leaves no field
    // marked as changed.
    EXPECT_TRUE(form->site().panel.AllUnchanged());
    EXPECT_EQ(form->site().name, "Untitled");
}

TEST_F(SiteAndLink, SaveThenLoadReproducesTheSite)
{
    start();
    logIn();
    applyAssignment("Zone_Class[5].EntryDelay=21", form->site().details, form->site().panel);
    const QString file = QString::fromStdString((folder / "visit.C16").string());
    ui::FileDialogs::setNextFileName(file);
    click("SaveBtn");
    EXPECT_EQ(form->statusText(2), (folder / "visit.C16").string() + " Saved");
    // Saving makes the current values the ones that later changes are measured against.
    EXPECT_TRUE(form->site().panel.AllUnchanged());

    // A different value is put in after saving, so finding 21 again proves that Load replaced it.
    applyAssignment("Zone_Class[5].EntryDelay=99", form->site().details, form->site().panel);
    ui::MessageBoxes::setNextAnswer(BoxButton::No);
    ui::FileDialogs::setNextFileName(file);
    click("LoadBtn");
    EXPECT_EQ(form->site().panel.zones.record(5).number(ZoneRecord::EntryDelay), 21);
    EXPECT_EQ(form->statusText(2), (folder / "visit.C16").string() + " Saved"); // Load leaves it as it was
}

TEST_F(SiteAndLink, CompletedTransferIsSaidUntilTheNextCommand)
{
    start();
    logIn();
    connectToPanel();
    auto* done = widget<QLabel>("DoneLab");
    const auto idle = [this] { return form->protocol().activeCommand() == 0 && form->protocol().nextCommand() == 0; };
    click("DownBtn");
    ASSERT_TRUE(runTicksUntil([this] { return form->protocol().referenceValid(); }));
    ASSERT_TRUE(runTicksUntil(idle));

    // The site now holds what the panel holds: one field edited here is one field the read changes.
    applyAssignment("Zone_Class[3].EntryDelay=45", form->site().details, form->site().panel);
    click("DownBtn");
    // The old sentence goes at the click itself, so the next text that appears belongs to this
    // transfer.
    EXPECT_EQ(done->text(), "");
    ASSERT_TRUE(runTicksUntil([done] { return !done->text().isEmpty(); }));
    EXPECT_EQ(done->text(), "Read FROM the panel: 1 field changed");

    // The panel's memory is known, so a write can count what it changes.
    applyAssignment("Zone_Class[3].EntryDelay=45", form->site().details, form->site().panel);
    // The read put zone 3 back to the panel's delay, so setting 45 again is a change; with zone 4
    // set to 46 that makes two fields.
    applyAssignment("Zone_Class[4].EntryDelay=46", form->site().details, form->site().panel);
    ui::MessageBoxes::setNextAnswer(BoxButton::Yes);
    click("UpBtn");
    ASSERT_TRUE(runTicksUntil([done] { return !done->text().isEmpty(); }));
    EXPECT_EQ(done->text(), "Written TO the panel: 2 fields changed");
    // The meter goes back to rest; the sentence stays.
    for (int i = 0; i < 40; ++i)
        form->tick();
    EXPECT_EQ(done->text(), "Written TO the panel: 2 fields changed");

    click("HangBtn");
    EXPECT_EQ(done->text(), "");
}

TEST_F(SiteAndLink, LogOffEndsTheConnection)
{
    start();
    logIn();
    connectToPanel();
    trigger("LogOffItem");
    EXPECT_TRUE(form->loginPromptShown());
    // The login prompt is up at once, while the link may need further ticks to close.
    ASSERT_TRUE(runTicksUntil([this] { return !form->protocol().connected(); }));
    EXPECT_FALSE(widget<QPushButton>("DialBtn")->isEnabled());
}

} // namespace
} // namespace kvt::test
