// The event viewer's table, its texts and the enabling of its commands.
#include "EventViewerFixture.h"

#include <QHeaderView>
#include <QTableWidget>

#include <fstream>

namespace kvt::test {
namespace {

// A cell that was never filled has no item; it reads as an empty string, so a comparison fails
// with a message instead of the test crashing.
QString cellText(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

TEST_F(EventViewerTest, TheTableShowsTheNewestEventFirstWithItsTexts)
{
    // The ring is filled oldest first, slots 0 to 2, and the rows run from slot 2 back to slot 0.
    // Order follows the ring and not the clock: 02:08:00 stands above 19:00:26 of the same day.
    // That time is stored low byte first as 0x1000, and 4096 / 32 gives 128 minutes.
    fillKnownBuffer();
    auto window = viewer();
    const auto& table = child<QTableWidget>(*window, "EvGrid");
    ASSERT_EQ(table.rowCount(), 3);
    const std::vector<std::array<const char*, 4>> expected = {
        {"1", "31 Dec 2009", "02:08:00", "Zone 5 in Area A Activated"},
        {"2", "31 Dec 2009", "19:00:26", "Area B Armed by User 7"},
        {"3", "31 Dec 1995", "19:00:26", "User Code 3 Changed by User 1"},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(cellText(table, row, column).toStdString(),
                      expected[static_cast<size_t>(row)][static_cast<size_t>(column)])
                << "row " << row << " column " << column;
}

TEST_F(EventViewerTest, TheColumnsHaveTheirHeadingsAndWidths)
{
    auto window = viewer();
    const auto& table = child<QTableWidget>(*window, "EvGrid");
    const std::array<std::pair<const char*, int>, 3> columns = {{{"Event", 72}, {"Date", 99}, {"Time", 84}}};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(table.horizontalHeaderItem(n)->text().toStdString(), columns[static_cast<size_t>(n)].first);
        EXPECT_EQ(table.columnWidth(n), columns[static_cast<size_t>(n)].second);
    }
    // The last column is checked by its heading alone; its width is not compared.
    EXPECT_EQ(table.horizontalHeaderItem(3)->text(), "Details");
    EXPECT_EQ(window->windowTitle(), "Event Buffer");
}

TEST_F(EventViewerTest, AFullRingShowsEveryOneOfItsLines)
{
    // The ring position stays 0 from the buffer's initial zeros. With every slot occupied that
    // means 256 lines, not none.
    for (size_t slot = 0; slot < eventbuf::kSlotCount; ++slot)
        putSlot(buffer, slot, kZone5Activated);
    auto window = viewer();
    EXPECT_EQ(child<QTableWidget>(*window, "EvGrid").rowCount(), 256);
}

TEST_F(EventViewerTest, AnEmptyBufferGivesAnEmptyTable)
{
    // The ring position is 0 here as well, just as on the full ring, so the slots' contents must
    // tell the two apart.
    auto window = viewer();
    EXPECT_EQ(child<QTableWidget>(*window, "EvGrid").rowCount(), 0);
}

TEST_F(EventViewerTest, ALanguageFileReplacesTheEventTextsAndHeadings)
{
    // Entries 0 to 23 become E0 to E23, so the cell text shows which position was used. The
    // temporary stream is destroyed at the end of this statement, which puts the file on disk
    // before the data module below looks for it.
    std::ofstream(folder() / "kvt16.ini") << "[EVENTS.EList.Items]\nCount=24\n"
                                          <<
        [] {
            std::string items;
            for (int n = 0; n < 24; ++n)
                items += "Item" + std::to_string(n) + "=E" + std::to_string(n) + "\n";
            return items;
        }() << "[EVENTS.EvCol.Headings]\nCount=4\nItem0=Nr\nItem1=Datum\nItem2=Zeit\nItem3=Text\n";
    // The fixture's own data module was built before the language file existed, so a second one is
    // made over the same folder.
    ui::TDMod translated(folder(), folder() / "shipped", VersionInformation{});
    putSlot(buffer, 0, kArmedByUser7);
    // Position 1 marks slot 0 as the newest record, the one that becomes row 0.
    buffer[eventbuf::kRingPositionOffset] = 1;
    ui::TEvForm window(translated, nullptr, {buffer, location, fromFile, eventsFolder}, everyRight());
    const auto& table = child<QTableWidget>(window, "EvGrid");
    EXPECT_EQ(cellText(table, 0, 3), "E23");
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Datum");
}

// Refresh and Clear need events from a live panel and their rights; Print its own right.
struct EnablingCase {
    const char* name;
    bool fromFile;
    std::vector<Right> rights;
    bool refresh, clear, print;
};

// No protocol is passed, so Refresh and Clear stay off even with every right granted. Print
// depends on its right alone, and Save is available in all three cases.
TEST_F(EventViewerTest, CommandsAreEnabledByRightsWithoutALink)
{
    const std::vector<EnablingCase> cases = {
        {"all rights, no link", false, {Right::GetEvents, Right::DeleteEvents, Right::PrintEvents}, false, false, true},
        {"no print right", false, {Right::GetEvents}, false, false, false},
        {"from a file", true, {Right::PrintEvents}, false, false, true},
    };
    for (const EnablingCase& c : cases) {
        // Set before the window is built, and reset to nullopt for panel events, so that a name
        // from one case cannot carry over into the next.
        fromFile = c.fromFile ? std::optional<std::string>("shop") : std::nullopt;
        auto window = viewer(nullptr, rightsWith(c.rights));
        EXPECT_EQ(enabled(*window, "RefreshBtn"), c.refresh) << c.name;
        EXPECT_EQ(enabled(*window, "ClearBtn"), c.clear) << c.name;
        EXPECT_EQ(enabled(*window, "PrintBtn"), c.print) << c.name;
        EXPECT_TRUE(enabled(*window, "SaveBtn")) << c.name;
    }
}

} // namespace
} // namespace kvt::test
