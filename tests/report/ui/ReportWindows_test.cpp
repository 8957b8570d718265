// The print selection dialog, the print form's caption lists and the configuration's Print command.
#include "report/ui/ConfigurationPrint.h"
#include "report/ui/PrintDialogs.h"
#include "report/ui/ReportUiTexts.h"
#include "report/ui/TAPrint.h"
#include "report/ui/TPSel.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kvt::test {
namespace {

// Gives each test its own temporary folder and a data module reading from it, so a translation
// file written by one test cannot reach another.
class ReportWindowTest : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }

    // Toggles the row rather than setting it, so a second call on the same row undoes the first.
    // Changing the state goes through the item, which makes the list signal the change to the
    // dialog.
    static void check(QListWidget& list, int row)
    {
        QListWidgetItem* item = list.item(row);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    static std::vector<bool> checks(const QListWidget& list)
    {
        std::vector<bool> states;
        for (int row = 0; row < list.count(); ++row)
            states.push_back(list.item(row)->checkState() == Qt::Checked);
        return states;
    }

    // Must stay declared before dataModule, whose initializer calls folder() and so needs the
    // directory to exist already.
    QTemporaryDir dir;
    ui::TDMod dataModule{folder(), folder() / "shipped", VersionInformation{}};
};

// Walks one dialog through its states in order, each step building on the checks left by the step
// before: All, two sections, none, one section, then Print.
TEST_F(ReportWindowTest, TheSelectionOpensWithAllAndFollowsTheRulesOfTheChecks)
{
    ui::TPSel dialog(dataModule);
    // Widgets are found by object name, so these names are part of what the dialog must keep.
    auto& list = *dialog.findChild<QListWidget*>("Psel");
    auto& print = *dialog.findChild<QPushButton*>("PrintBtn");
    ASSERT_EQ(list.count(), 14);
    EXPECT_EQ(list.item(0)->text(), "All");
    EXPECT_EQ(list.item(13)->text(), "Dialler");
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Printout Selection");
    std::vector<bool> expected(14, false);
    expected[0] = true;
    EXPECT_EQ(checks(list), expected);

    check(list, 2); // Users
    check(list, 7); // Time Zones
    // Checking the first section has cleared All, and the second was added to it.
    expected[0] = false;
    expected[2] = expected[7] = true;
    EXPECT_EQ(checks(list), expected);

    // Toggling both rows again leaves nothing checked. All does not come back by itself, and Print
    // is disabled because there is nothing to print.
    check(list, 2);
    check(list, 7);
    EXPECT_FALSE(print.isEnabled());

    // Row 2 alone is checked again, which enables Print. Row n gives bit n-1, hence the selection
    // 0x2 below.
    check(list, 2);
    EXPECT_TRUE(print.isEnabled());
    QTest::mouseClick(&print, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selection(), 0x2u);

    // A fresh dialog starts from All again. Row 5 clears All, and toggling row 0 sets All once
    // more, which must clear row 5.
    ui::TPSel again(dataModule);
    check(*again.findChild<QListWidget*>("Psel"), 5);
    check(*again.findChild<QListWidget*>("Psel"), 0);
    EXPECT_EQ(checks(*again.findChild<QListWidget*>("Psel"))[5], false);
}

// Covers partly translated lists: entries in the file replace the built-in ones, and entries
// beyond its Count keep their default text.
TEST_F(ReportWindowTest, TranslatedListsReplaceTheSelectionItemsAndTheCaptions)
{
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before it is read.
    std::ofstream(folder() / "kvt16.ini")
        << "[PRINT SEL.Psel.Items]\nCount=2\nItem0=Alles\nItem1=Diverses\n"
        << "[PRINTING.PList.Items]\nCount=3\nItem0=Zentrale\nItem1=Seite\nItem2=Gedruckt\n";
    // The fixture's data module was built before the file existed, so the test makes its own.
    ui::TDMod translated(folder(), folder() / "shipped", VersionInformation{});
    ui::TPSel dialog(translated);
    const auto& list = *dialog.findChild<QListWidget*>("Psel");
    EXPECT_EQ(list.item(0)->text(), "Alles");
    EXPECT_EQ(list.item(1)->text(), "Diverses");
    EXPECT_EQ(list.item(2)->text(), "Users");

    ui::TAPrint printForm(translated);
    const ReportCaptions captions = printForm.reloadCaptions();
    // The file holds only the page list, so the Users heading checked next must still be the
    // default.
    EXPECT_EQ(captions.caption(ReportCaptions::kPageList, ReportCaptions::kPage), "Seite");
    EXPECT_EQ(captions.caption(ReportCaptions::listOf(ReportSection::Users), ReportCaptions::kHeading),
              "User Information");
}

// The selection list has 14 items, All and thirteen sections. The print form also has 14 lists,
// but there the extra one is the page list.
TEST_F(ReportWindowTest, TheFormTextsHoldTheSelectionAndTheFourteenPrintLists)
{
    const std::vector<FormTexts> texts = ui::reportUiFormTexts(dataModule);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].section(), "PRINT SEL");
    // Stops the test here if the list is missing, since the next line goes through the pointer.
    ASSERT_NE(texts[0].list("Psel.Items"), nullptr);
    EXPECT_EQ(texts[0].list("Psel.Items")->items.size(), 14u);
    EXPECT_EQ(texts[0].text("PrintBtn.Caption"), "Print");
    EXPECT_EQ(texts[1].section(), "PRINTING");
    EXPECT_EQ(texts[1].lists().size(), 14u);
    ASSERT_NE(texts[1].list("ZonePrnt.Items"), nullptr);
    EXPECT_EQ(texts[1].list("ZonePrnt.Items")->items[0], "Zone Information");
}

// Presses a button of the modal dialog `exec` is about to show.
void pressInNextDialog(const char* button)
{
    // exec blocks the caller, so the click is queued first and runs once the dialog's own event
    // loop is turning. Call this before the code that opens the dialog.
    QTimer::singleShot(0, [button] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A failed assertion returns from this lambda only, not from the test that queued it.
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

// Adds a factory-default panel and a named site, the inputs a print needs, to the fixture's folder
// and data module.
class ConfigurationPrintTest : public ReportWindowTest {
protected:
    ConfigurationPrintTest()
    {
        panel.SetAllDefaults(true);
        details.location = "Corner Shop";
    }

    PanelDefinition panel;
    SiteDetails details;
    uint32_t selection = kAllSections;
};

// A null job tells the caller that no print was started, and the selection it passed in is left as
// it was.
TEST_F(ConfigurationPrintTest, CancellingTheSelectionPrintsNothing)
{
    pressInNextDialog("CancelBtn");
    EXPECT_EQ(ui::printConfiguration(nullptr, dataModule, {panel, details, "shop"}, selection), nullptr);
    EXPECT_EQ(selection, kAllSections);
}

TEST_F(ConfigurationPrintTest, CancellingThePrinterDialogPrintsNothingButKeepsTheSelection)
{
    pressInNextDialog("PrintBtn");
    // Answers the printer dialog in advance; an empty name counts as cancelled. The queued click
    // deals only with the selection dialog, which comes first.
    ui::PrintDialogs::setNextOutputFile({});
    EXPECT_EQ(ui::printConfiguration(nullptr, dataModule, {panel, details, "shop"}, selection), nullptr);
    EXPECT_EQ(selection, kAllSections);
}

TEST_F(ConfigurationPrintTest, ConfirmingPrintsASnapshotOnTheWorkerThread)
{
    const std::filesystem::path pdf = folder() / "report.pdf";
    pressInNextDialog("PrintBtn");
    ui::PrintDialogs::setNextOutputFile(QString::fromStdString(pdf.string()));
    // Separates two outcomes: no value means the callback has not run yet, while an empty string
    // means the job finished without an error.
    std::optional<QString> failure;
    QThread* job = ui::printConfiguration(nullptr, dataModule, {panel, details, "shop"}, selection,
                                          [&](const QString& f) { failure = f; });
    ASSERT_NE(job, nullptr);
    EXPECT_NE(job, QThread::currentThread());
    // The site may change at once: the job prints what it was when it started.
    details.location = "changed";
    // Keeps handling events while it waits, for up to 20 seconds, so that the job's result can be
    // delivered to this thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return failure.has_value(); }, 20000));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QString());
    // A size above 1000 bytes shows that a report was written, without depending on the exact
    // output.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(ConfigurationPrintTest, TheSnapshotTakesTheSiteAndTheSelection)
{
    // 0x5 has bits 0 and 2 set, standing for sections 1 and 3, and must arrive in the snapshot
    // unchanged. The date varies, so it is only checked for being present.
    const ReportSnapshot snapshot = ui::configurationSnapshot(dataModule, {panel, details, "shop"}, 0x5);
    EXPECT_EQ(snapshot.site.location, "Corner Shop");
    EXPECT_EQ(snapshot.savedAs, "shop");
    EXPECT_EQ(snapshot.selection, 0x5u);
    EXPECT_FALSE(snapshot.dateText.empty());
}

} // namespace
} // namespace kvt::test
