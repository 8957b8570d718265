// The site history window: its records, the all-sites box, a comparison with the editors'
// captions, Load this version with and without the operator's consent, and a history that
// cannot be opened.

#include "../HistoryFixture.h"

#include "history/ui/HistoryWindowTexts.h"
#include "history/ui/THistoryForm.h"
#include "model/SiteDiff.h"
#include "ui/MessageBoxes.h"
#include "ui/TDMod.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace kvt::test {
namespace {

using Strings = std::vector<std::string>;

// Rights not listed keep the value OperatorLogin gives them by default, so a test withholds a
// right by leaving it out.
OperatorLogin loginWith(std::initializer_list<Right> rights)
{
    OperatorLogin login;
    login.name = "VIZUZ";
    for (Right r : rights)
        login.Rights[indexOf(r)] = 1;
    return login;
}

// Data module, history and recorded transfers share the fixture's folder, so a record made through
// recordBy appears in a window opened afterwards. The window works on the member `open` and
// reports its load steps into the members below, where the tests read them.
class HistoryWindow : public HistoryFixture {
protected:
    // The list of shown boxes does not belong to one window, so it is emptied before each test.
    HistoryWindow() { ui::MessageBoxes::clearShown(); }

    // A record made as the programs make them, `secondsLater` after kSomeTime.
    int64_t recordBy(const std::string& operatorName, TransferKind kind, const std::string& siteName,
                     const TestSite& site, int secondsLater)
    {
        // Whether a configuration goes along depends on the kind: a null panel is passed for kinds
        // that keep none, such as Clock. A failed record only marks the test as failed and returns
        // 0; the test goes on.
        CompletedTransfer t = transfer(kind, siteName, secondsLater);
        t.operatorName = operatorName;
        const HistoryOutcome outcome =
            recordCompletedTransfer(folder.path(), t, site.details, keepsConfiguration(kind) ? &site.panel : nullptr);
        EXPECT_TRUE(outcome.kept()) << outcome.failure;
        return outcome.recordId.value_or(0);
    }

    // Smith read by ANNA, edited and written by BERT, Jones read, Smith's clock set.
    void recordAVisit()
    {
        // The times fix the rows that the tests click. Newest first, Smith's list has the clock at
        // row 0, the write at row 1 and the read at row 2; with all sites, Jones comes in at row 1
        // and there are four rows.
        recordBy("ANNA", TransferKind::Read, "Smith", *factorySite(), 0);
        recordBy("BERT", TransferKind::Write, "Smith", *edited, 60);
        recordBy("ANNA", TransferKind::Read, "Jones", *factorySite(), 120);
        recordBy("BERT", TransferKind::Clock, "Smith", *edited, 180);
    }

    // Records must be made before this call when a test expects them in the list, as nothing here
    // refreshes an open window.
    std::unique_ptr<ui::THistoryForm> window(const std::string& siteName = "Smith",
                                             OperatorLogin login = loginWith({Right::ViewConfiguration}))
    {
        // The login goes into a member first, so that it outlives this call whatever the form
        // keeps of it.
        login_ = std::move(login);
        auto form = std::make_unique<ui::THistoryForm>(
            dataModule, history, login_, ui::HistoryWindowSite{open.details, open.panel, siteName},
            ui::HistoryLoadSteps{[this] {
                                     // Both steps use the fixture's members at the time of the
                                     // click. A test may therefore set saveAnswer at any point
                                     // before clicking, and loadedName stays empty unless the load
                                     // gets as far as naming a site.
                                     ++saveQuestions;
                                     return saveAnswer;
                                 },
                                 [this](const std::string& name) { loadedName = name; }});
        // Without this, isVisible() would be false for every child, and the checks that something
        // is hidden would prove nothing.
        form->show();
        return form;
    }

    // Throws rather than returning null, so that a renamed widget, or one of another class than
    // asked for, fails the test with its name instead of crashing it.
    template <class Widget = QWidget>
    static Widget& child(const QWidget& form, const char* name)
    {
        auto* found = form.findChild<Widget*>(QString::fromLatin1(name));
        if (found == nullptr)
            throw std::runtime_error(std::string("no widget named ") + name);
        return *found;
    }

    // A cell that has no item reads as an empty string, the same as an item with empty text.
    static Strings row(const QTableWidget& table, int r)
    {
        Strings cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells.push_back(table.item(r, c) != nullptr ? table.item(r, c)->text().toStdString() : "");
        return cells;
    }

    static std::vector<Strings> rows(const QTableWidget& table)
    {
        std::vector<Strings> all;
        for (int r = 0; r < table.rowCount(); ++r)
            all.push_back(row(table, r));
        return all;
    }

    // A click on the row's first cell, with Ctrl to add it to the selection.
    static void clickRow(const QWidget& form, int r, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the table itself. The row must exist, since its first item is used unchecked.
        auto& grid = child<QTableWidget>(form, "RecordGrid");
        const QRect cell = grid.visualItemRect(grid.item(r, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // Converted to the local time zone of the machine, so the expected text matches wherever the
    // tests run. The count is taken as seconds, which requires that kSomeTime has no finer unit.
    static std::string localTime(int secondsLater)
    {
        const auto seconds = (kSomeTime + std::chrono::seconds(secondsLater)).time_since_epoch().count();
        return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString("yyyy-MM-dd hh:mm:ss").toStdString();
    }

    ui::TDMod dataModule{folder.path(), folder.path() / "shipped", VersionInformation{}};
    SiteHistory history{folder.path()};
    // Differs from the factory site in two fields, the entry delay and the location; this gives
    // the "2" in the list for BERT's write.
    std::unique_ptr<TestSite> edited = factorySite({"Zone_Class[2].EntryDelay=30", "location=Shop"});
    // The main window's open site, with an unsaved edit of its own.
    TestSite open = *factorySite({"Zone_Class[5].EntryDelay=7", "location=Unsaved"});
    OperatorLogin login_;
    int saveQuestions = 0;
    bool saveAnswer = true;
    std::optional<std::string> loadedName;
};

TEST_F(HistoryWindow, ListsTheOpenSitesRecordsNewestFirstWithTimeOperatorKindSiteAndChanges)
{
    recordAVisit();
    // Written in capitals on purpose: the records made for "Smith" must still be found, while the
    // label shows the name as the window was given it.
    const auto form = window("SMITH");
    EXPECT_EQ(rows(child<QTableWidget>(*form, "RecordGrid")),
              (std::vector<Strings>{{localTime(180), "BERT", "Clock", "Smith", "0"},
                                    {localTime(60), "BERT", "TO Panel", "Smith", "2"},
                                    {localTime(0), "ANNA", "FROM Panel", "Smith", "first"}}));
    EXPECT_EQ(child<QLabel>(*form, "SiteName").text(), "SMITH");
    EXPECT_FALSE(child(*form, "ReasonText").isVisible());

    // The first has nothing before it: it says so rather than that nothing changed.
    clickRow(*form, 2);
    EXPECT_EQ(
        rows(child<QTableWidget>(*form, "ChangeGrid")),
        (std::vector<Strings>{{"The site's first record: there is no earlier configuration to compare it with.", ""}}));
}

TEST_F(HistoryWindow, TheAllSitesBoxListsEverySiteAndIsRemembered)
{
    recordAVisit();
    {
        // The inner block destroys the first window before the second opens, so the box's state
        // has to survive outside the window. Three clicks leave it ticked.
        const auto form = window();
        auto& box = child<QCheckBox>(*form, "AllSitesBox");
        QTest::mouseClick(&box, Qt::LeftButton);
        const auto& grid = child<QTableWidget>(*form, "RecordGrid");
        // An assertion, because the next check reads row 1 and would use a missing row otherwise.
        ASSERT_EQ(grid.rowCount(), 4);
        EXPECT_EQ(row(grid, 1)[ui::THistoryForm::SiteColumn], "Jones");
        QTest::mouseClick(&box, Qt::LeftButton);
        EXPECT_EQ(grid.rowCount(), 3);
        QTest::mouseClick(&box, Qt::LeftButton);
    }
    const auto again = window();
    EXPECT_TRUE(child<QCheckBox>(*again, "AllSitesBox").isChecked());
    EXPECT_EQ(child<QTableWidget>(*again, "RecordGrid").rowCount(), 4);
}

TEST_F(HistoryWindow, OneRecordShowsItsChangesTwoTheirDifferencesWithTheEditorsCaptions)
{
    recordBy("ANNA", TransferKind::Read, "Smith", *factorySite(), 0);
    recordBy("BERT", TransferKind::Write, "Smith", *factorySite({"Zone_Class[2].EntryDelay=30"}), 60);
    // Each site repeats the earlier changes, so this record adds only the location and the
    // resistor to the one before it.
    recordBy("BERT", TransferKind::Write, "Smith",
             *factorySite({"Zone_Class[2].EntryDelay=30", "location=Shop", "Zone_Class[0].EolResistor=1"}), 120);
    const auto form = window();
    const auto& changes = child<QTableWidget>(*form, "ChangeGrid");
    const auto& heading = child<QLabel>(*form, "ChangesLab");

    // The middle record is compared with the one before it, so only the delay's step from 0 to 30
    // shows, and nothing of the later write.
    clickRow(*form, 1);
    EXPECT_EQ(rows(changes), (std::vector<Strings>{{"Entry Delay", "Zone_Class[2].EntryDelay: 0 -> 30"}}));
    EXPECT_EQ(heading.text(), "Changes of the selected record");

    // The newest and the oldest: compared from the older to the newer, whatever the clicks' order.
    clickRow(*form, 0);
    // Clicked after the newest, yet the values must still run from old to new: the delay reads 0
    // -> 30, not 30 -> 0.
    clickRow(*form, 2, Qt::ControlModifier);
    EXPECT_EQ(rows(changes), (std::vector<Strings>{{"Location", R"(location: "" -> "Shop")"},
                                                   {"End of Line resistor", "Zone_Class[0].EolResistor: 0 -> 1"},
                                                   {"Entry Delay", "Zone_Class[2].EntryDelay: 0 -> 30"}}));
    EXPECT_EQ(heading.text(), "Differences from the older to the newer record");
    // The login's right is enough to load a single record, so it is the selection of two that
    // disables the button.
    EXPECT_FALSE(child(*form, "LoadVersionBtn").isEnabled());

    // Ctrl adds the middle row, which makes three selected: too many to compare, so the hint
    // replaces the differences and the heading returns to its plain caption, shortcut mark
    // included.
    clickRow(*form, 1, Qt::ControlModifier);
    EXPECT_EQ(rows(changes),
              (std::vector<Strings>{{"Select one record to see its changes, or two to compare them.", ""}}));
    EXPECT_EQ(heading.text(), "C&hanges");
}

TEST_F(HistoryWindow, ARecordWithoutAConfigurationCannotBeComparedNorLoaded)
{
    recordAVisit();
    // The login may load versions, so the disabled button below can only come from the record
    // itself.
    const auto form = window("Smith", loginWith({Right::ChangeConfiguration}));
    clickRow(*form, 0); // the clock setting
    EXPECT_FALSE(child(*form, "LoadVersionBtn").isEnabled());
    // One of the two selected records has a configuration, which is still not enough for a
    // comparison.
    clickRow(*form, 1, Qt::ControlModifier);
    const Strings note = row(child<QTableWidget>(*form, "ChangeGrid"), 0);
    EXPECT_NE(note[0].find("kept no configuration"), std::string::npos) << note[0];
}

TEST_F(HistoryWindow, LoadThisVersionPutsTheRecordedConfigurationIntoTheOpenSite)
{
    recordAVisit();
    const auto form = window("Smith", loginWith({Right::ChangeConfiguration}));
    clickRow(*form, 1); // BERT's write
    auto& load = child<QPushButton>(*form, "LoadVersionBtn");
    // A click on a disabled button does nothing, so this stops the test here rather than at the
    // less telling checks below.
    ASSERT_TRUE(load.isEnabled());
    QTest::mouseClick(&load, Qt::LeftButton);

    EXPECT_EQ(saveQuestions, 1);
    EXPECT_EQ(loadedName, "Smith");
    EXPECT_EQ(open.details.location, "Shop");
    // The open site began with a delay of 7 in Zone_Class[5] that the record lacks. An empty
    // difference shows that the whole configuration was replaced, not merged into the open one.
    EXPECT_EQ(diffSites(open.details, open.panel, edited->details, edited->panel), Strings{});
    // Loaded as from a file: nothing to save until the next edit.
    EXPECT_TRUE(open.panel.AllUnchanged());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(HistoryWindow, CancelWhenAskedToSaveFirstLeavesTheSiteAsItWas)
{
    recordAVisit();
    // A copy taken before the window opens, since the window works on `open` itself.
    const TestSite before = open;
    saveAnswer = false;
    const auto form = window("Smith", loginWith({Right::ViewConfiguration}));
    clickRow(*form, 1);
    QTest::mouseClick(&child<QPushButton>(*form, "LoadVersionBtn"), Qt::LeftButton);

    EXPECT_EQ(saveQuestions, 1);
    EXPECT_FALSE(loadedName);
    EXPECT_EQ(open.details, before.details);
    EXPECT_EQ(diffSites(open.details, open.panel, before.details, before.panel), Strings{});
    // The unsaved edit must still count as unsaved; otherwise the operator could later close the
    // site without being asked.
    EXPECT_FALSE(open.panel.AllUnchanged());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(HistoryWindow, WithoutRight13Or14NothingIsLoaded)
{
    recordAVisit();
    // Rights to transfer to and from the panel do not include loading a recorded version.
    const auto form = window("Smith", loginWith({Right::UploadToPanel, Right::DownloadFromPanel}));
    clickRow(*form, 1);
    EXPECT_FALSE(child(*form, "LoadVersionBtn").isEnabled());
    // Called directly, past the disabled button: the handler must refuse by itself, and before it
    // asks about saving.
    EXPECT_FALSE(form->LoadVersionBtnClick());
    EXPECT_EQ(saveQuestions, 0);
    EXPECT_EQ(open.details.location, "Unsaved");
}

TEST_F(HistoryWindow, AHistoryThatCannotBeOpenedShowsWhyInTheWindow)
{
    // The data folder's place is taken by a plain file: no history file can be made in it.
    const std::filesystem::path blocked = folder.path() / "blocked";
    ScratchFolder::write(blocked, {'x'});
    // Constructing the history on an unusable path does not fail here; the problem comes up when
    // the window opens it.
    SiteHistory unopenable(blocked);
    const ui::THistoryForm form(dataModule, unopenable, login_, {open.details, open.panel, "Smith"}, {});

    EXPECT_FALSE(form.historyOpen());
    const auto& reason = child<QLabel>(form, "ReasonText");
    // This form is never shown, so isVisible() would be false in any case; isHidden() tells
    // whether the label itself is hidden.
    EXPECT_FALSE(reason.isHidden());
    EXPECT_TRUE(reason.text().startsWith("The site history cannot be opened:")) << reason.text().toStdString();
    EXPECT_TRUE(reason.text().contains(QString::fromStdString(unopenable.file().string())));
    EXPECT_EQ(child<QTableWidget>(form, "RecordGrid").rowCount(), 0);
    EXPECT_FALSE(child(form, "RecordGrid").isEnabled());
    EXPECT_FALSE(child(form, "LoadVersionBtn").isEnabled());
}

TEST_F(HistoryWindow, ItsBuiltInTextsAreItsOwnSection)
{
    const FormTexts texts = ui::historyWindowTexts(dataModule);
    EXPECT_EQ(texts.section(), "HISTORY");
    EXPECT_EQ(texts.text("LoadVersionBtn.Caption"), "Load this version");
    EXPECT_EQ(texts.text("THistoryForm.Caption"), "Site History");
    // Stops the test before the next line dereferences a null list.
    ASSERT_NE(texts.list("KindList.Items"), nullptr);
    EXPECT_EQ(texts.list("KindList.Items")->items.size(), 5u);
    // Neither constructing the history nor asking for the texts may create the history file.
    EXPECT_FALSE(std::filesystem::exists(history.file()));
}

} // namespace
} // namespace kvt::test
