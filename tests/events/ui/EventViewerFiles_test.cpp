// The event viewer's printout, event files and CSV export.
#include "EventViewerFixture.h"

#include "database/EventFile.h"
#include "events/EventPagePrinter.h"
#include "report/RecordingPage.h"
#include "report/ui/PrintDialogs.h"
#include "ui/FileDialogs.h"
#include "util/FileIo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <fstream>

namespace kvt::test {
namespace {

// Reads the file as bytes, so the carriage returns that the CSV test expects are still there to
// compare.
std::string readText(const std::filesystem::path& path)
{
    const std::vector<uint8_t> bytes = readWholeFile(path);
    return {bytes.begin(), bytes.end()};
}

TEST_F(EventViewerTest, CancellingThePrinterDialogPrintsNothingAndSaysNothing)
{
    fillKnownBuffer();
    auto window = viewer();
    // An empty file name plays the part of the user cancelling the dialog.
    ui::PrintDialogs::setNextOutputFile({});
    click(*window, "PrintBtn");
    EXPECT_TRUE(ui::MessageBoxes::shown().empty());
    // Events from the panel print under the default location when the site has none.
    EXPECT_EQ(location, "16 Zone Panel Events");
}

TEST_F(EventViewerTest, PrintingToAFileWritesAPdf)
{
    fillKnownBuffer();
    auto window = viewer();
    // The window works on the fixture's variables by reference, so the name given here can be
    // checked in location afterwards.
    window->setSiteLocation("Corner Shop");
    const std::filesystem::path pdf = folder() / "events.pdf";
    // The answer has to be set before the click, because the click runs the print command through
    // to its end.
    ui::PrintDialogs::setNextOutputFile(QString::fromStdString(pdf.string()));
    click(*window, "PrintBtn");
    EXPECT_TRUE(ui::MessageBoxes::shown().empty());
    EXPECT_EQ(location, "Corner Shop");
    // A PDF file opens with these five characters; the rest of the content is not compared.
    EXPECT_EQ(readText(pdf).substr(0, 5), "%PDF-");
}

TEST_F(EventViewerTest, ThePrintoutHasItsHeaderAndLineLayout)
{
    fillKnownBuffer();
    location = "Corner Shop";
    auto window = viewer();
    RecordingPage page; // 100 pixels an inch
    window->printOn(page, "Monday, 1 July 2024");
    EXPECT_EQ(page.title(), "Corner Shop");
    ASSERT_EQ(page.find("Corner Shop").size(), 1u);
    EXPECT_EQ(page.find("Corner Shop")[0].top, 10);
    EXPECT_EQ(page.find("Event Buffer - Printed Monday, 1 July 2024").size(), 1u);
    const auto lines = page.find("31 Dec 2009   19:00:26      Area B Armed by User 7");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x, 100);
    EXPECT_EQ(lines[0].fontSize, 10);
    // The row number and the event text are drawn separately, at x 50 and 100, which is half an
    // inch and one inch at this resolution. Equal tops keep them on one printed line.
    ASSERT_EQ(page.find("2").size(), 1u);
    EXPECT_EQ(page.find("2")[0].x, 50);
    EXPECT_EQ(page.find("2")[0].top, lines[0].top);
    EXPECT_TRUE(page.ended());
}

TEST(EventPagePrinter, ALineThatWouldReachThePageBottomStartsANewPageWithItsHeader)
{
    // In this initialiser the item comes before the area: 7 is the user and 2 is area B, the
    // reverse of the order in which the panel's record bytes hold them.
    std::vector<EventLine> lines(100, EventLine{{2009, 12, 31}, 68426, 23, 7, 2, 'B'});
    RecordingPage page(RecordingPage::Metrics{100, 800, 1100});
    const int pages = printEventPages(page, lines, EList(), {"Shop", "today"});
    // No exact page count is fixed. The returned number must instead agree with the pages the
    // device saw and with the headers drawn, one "Shop" to a page.
    EXPECT_GT(pages, 1);
    EXPECT_EQ(page.pages(), pages);
    EXPECT_EQ(static_cast<int>(page.find("Shop").size()), pages);
    for (const RecordingPage::DrawnText& text : page.texts())
        EXPECT_LT(text.top, 1100) << text.text;
    // Numbering runs on across pages.
    EXPECT_EQ(page.find("100").size(), 1u);
}

TEST_F(EventViewerTest, SavingPanelEventsWithoutASiteLocationStoresTheDefaultLocation)
{
    fillKnownBuffer();
    auto window = viewer();
    const std::filesystem::path file = folder() / "Events" / "saved.E16";
    ui::FileDialogs::setNextFileName(QString::fromStdString(file.string()));
    click(*window, "SaveBtn");
    const ui::FileChoice& offered = ui::FileDialogs::lastChoice();
    // With no site location the offered name is "Untitled", while the location stored inside the
    // file is a different default, "16 Zone Panel Events".
    EXPECT_EQ(offered.proposedName, "Untitled");
    EXPECT_EQ(std::filesystem::path(offered.folder.toStdString()), folder() / "Events");
    EXPECT_EQ(offered.defaultSuffix, "E16");
    const EventFileContents saved = loadEventFile(file);
    EXPECT_EQ(saved.location, "16 Zone Panel Events");
    EXPECT_TRUE(std::equal(saved.buffer.begin(), saved.buffer.end(), buffer.begin()));
    // The chosen folder is remembered twice: in the caller's variable and in the data module's
    // form state.
    EXPECT_EQ(eventsFolder.text, (folder() / "Events").string());
    EXPECT_EQ(dataModule.formState("TMainForm", "LastEventsFolder.Text"), (folder() / "Events").string());
}

TEST_F(EventViewerTest, LoadingAnEventFileReplacesTheBufferAndMarksItAsFromTheFile)
{
    // Built apart from the fixture's buffer, which is still empty, so whatever appears there later
    // must have come from the file.
    EventBuffer stored{};
    putSlot(stored, 0, kArmedByUser7);
    stored[eventbuf::kRingPositionOffset] = 1;
    const std::filesystem::path file = folder() / "shop.E16";
    saveEventFile(file, "Corner Shop", stored);

    auto window = viewer(nullptr, everyRight());
    ui::FileDialogs::setNextFileName(QString::fromStdString(file.string()));
    // A successful load replaces buffer, location and fromFile together. The last receives the
    // bare name, "shop", without folder or suffix.
    ASSERT_TRUE(window->LoadEvents());
    EXPECT_EQ(buffer, stored);
    EXPECT_EQ(location, "Corner Shop");
    EXPECT_EQ(fromFile, "shop");
    EXPECT_EQ(child<QTableWidget>(*window, "EvGrid").rowCount(), 1);
    EXPECT_FALSE(enabled(*window, "RefreshBtn"));
    // Saving again proposes the file's own name.
    ui::FileDialogs::setNextFileName({});
    click(*window, "SaveBtn");
    EXPECT_EQ(ui::FileDialogs::lastChoice().proposedName, "shop");
}

TEST_F(EventViewerTest, ARefusedEventFileChangesNothing)
{
    fillKnownBuffer();
    // A copy is needed because the window writes into the fixture's buffer directly.
    const EventBuffer before = buffer;
    const std::filesystem::path file = folder() / "broken.E16";
    std::ofstream(file) << "not an event file";
    auto window = viewer();
    ui::FileDialogs::setNextFileName(QString::fromStdString(file.string()));
    // A file must be accepted as a whole before anything is overwritten. A refusal returns false,
    // shows one "Error" box and leaves the events as they were.
    EXPECT_FALSE(window->LoadEvents());
    ASSERT_EQ(ui::MessageBoxes::shown().size(), 1u);
    EXPECT_EQ(ui::MessageBoxes::shown()[0].message.caption, "Error");
    EXPECT_EQ(buffer, before);
    EXPECT_FALSE(fromFile.has_value());
}

TEST_F(EventViewerTest, TheFilterNarrowsTheTableByTextItemAndKind)
{
    fillKnownBuffer();
    auto window = viewer();
    auto& table = child<QTableWidget>(*window, "EvGrid");
    auto& text = child<QLineEdit>(*window, "FilterText");
    auto& item = child<QLineEdit>(*window, "FilterItem");
    auto& kind = child<QComboBox>(*window, "FilterKind");

    // Case is ignored, and no Enter or button follows the typing, so the table has to refilter as
    // the text changes.
    QTest::keyClicks(&text, "ARMED");
    ASSERT_EQ(table.rowCount(), 1);
    // The row keeps its number in the whole list.
    EXPECT_EQ(table.item(0, 0)->text(), "2");
    // The parts of the filter combine, so "ARMED" left in place would still hide the zone 5 line
    // looked for next.
    text.clear();

    // The item filter looks at the event's item number: zone 5 matches, while users 7 and 1 do
    // not.
    QTest::keyClicks(&item, "5");
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 3)->text(), "Zone 5 in Area A Activated");
    item.clear();

    // The index in the box is the numeric value of EventKind, so the entries must stay in the
    // order of the enumeration.
    kind.setCurrentIndex(static_cast<int>(EventKind::System));
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 3)->text(), "User Code 3 Changed by User 1");
    kind.setCurrentIndex(static_cast<int>(EventKind::All));
    EXPECT_EQ(table.rowCount(), 3);
}

TEST_F(EventViewerTest, ExportWritesTheShownRowsAsTheCommandLinesCsv)
{
    fillKnownBuffer();
    auto window = viewer();
    // The word occurs in "Armed by User 7" and in "User Code 3 Changed by User 1" but not in the
    // zone event, which leaves rows 2 and 3.
    QTest::keyClicks(&child<QLineEdit>(*window, "FilterText"), "user");
    const std::filesystem::path csv = folder() / "events.csv";
    ui::FileDialogs::setNextFileName(QString::fromStdString(csv.string()));
    click(*window, "ExportBtn");
    // The n column keeps the number from the whole list, so the export starts at 2. Dates are
    // written year first, unlike in the table, and lines end with a carriage return and line feed.
    EXPECT_EQ(readText(csv), "n,date,time,code,area,item,text\r\n"
                             "2,2009-12-31,19:00:26,23,2,7,Area B Armed by User 7\r\n"
                             "3,1995-12-31,19:00:26,96,3,1,User Code 3 Changed by User 1\r\n");
    const std::string said = ui::MessageBoxes::shown().back().message.text;
    // Finding the text at position 0 means the message begins with it; what follows the colon is
    // checked only as far as "a filter applies".
    EXPECT_EQ(said.find("2 of 3 events written to " + csv.string() + ": a filter applies"), 0u) << said;
}

TEST_F(EventViewerTest, ExportNeedsTheImportExportRight)
{
    // The print right is granted to show that it does not bring the export with it.
    auto window = viewer(nullptr, rightsWith({Right::PrintEvents}));
    EXPECT_FALSE(enabled(*window, "ExportBtn"));
}

} // namespace
} // namespace kvt::test
