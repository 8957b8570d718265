/*
 * Checks the event viewer's rules without opening a window: table rows, printed lines and page
 * breaks, enabled buttons, names offered for saving and the sentence that follows a CSV export.
 * The rules are called directly with values made here, so neither a panel nor a file is involved.
 * One event, area 2 armed by user 7, serves both the table and the printout. The page breaker
 * keeps its position between calls, so its tests check whole sequences of place().
 */
#include "events/CsvExportSummary.h"
#include "events/EList.h"
#include "events/EventPrintout.h"
#include "events/EventRecord.h"
#include "events/EventTable.h"
#include "events/EventViewerRules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace kvt;

namespace {

EventLine armedByUser7()
{
    EventLine line;
    line.code = 23;
    line.area = 2;
    line.areaLetter = areaLetterOf(2);
    line.item = 7;
    // 19 hours and 26 seconds make 68426, shown as 19:00:26.
    line.secondsSinceMidnight = 19 * 3600 + 26;
    line.date = {2009, 12, 31};
    return line;
}

TEST(EventTable, ColumnsAndWidths)
{
    ASSERT_EQ(kEventTableColumns.size(), 4u);
    const std::pair<const char*, int> expected[] = {{"Event", 72}, {"Date", 99}, {"Time", 84}, {"Details", 399}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(kEventTableColumns[i].heading, expected[i].first);
        EXPECT_EQ(kEventTableColumns[i].widthPixels, expected[i].second);
    }
}

TEST(EventTable, RowShowsNumberDateTimeAndAtMostAHundredCharactersOfText)
{
    EList texts;
    EXPECT_EQ(eventTableRow(256, armedByUser7(), texts),
              (EventTableRow{"256", "31 Dec 2009", "19:00:26", "Area B Armed by User 7"}));

    // The limit counts expanded text, not the template: 98 letters plus B and 7 make exactly 100
    // and stay whole, although the template has 102 characters. With 99 letters the result would
    // be 101, so the final 7 is cut.
    texts.setText(23, std::string(98, 'x') + "%c%d");
    EXPECT_EQ(eventTableRow(1, armedByUser7(), texts).details, std::string(98, 'x') + "B7");
    texts.setText(23, std::string(99, 'x') + "%c%d");
    EXPECT_EQ(eventTableRow(1, armedByUser7(), texts).details, std::string(99, 'x') + "B");
}

TEST(EventPrintout, LineAndHeaderTexts)
{
    const EList texts;
    EXPECT_EQ(eventPrintLine(armedByUser7(), texts), "31 Dec 2009   19:00:26      Area B Armed by User 7");
    EXPECT_EQ(eventPrintSubtitle(texts, "Thursday, 31 December 2009"),
              "Event Buffer - Printed Thursday, 31 December 2009");
}

TEST(EventPageBreaker, StartsANewPageWhenTheNextStepWouldReachThePageHeight)
{
    // Header ends at 100, lines of 50 on a page of 300: lines at 100, 150, 200; the fourth
    // would reach 300 and starts page two.
    EventPageBreaker breaker(100, 50, 300);
    // Seven calls cover two page breaks, which shows that the position returns to the end of the
    // header on every new page and not just on the second.
    std::vector<std::pair<bool, int>> placed;
    for (int i = 0; i < 7; ++i) {
        const auto p = breaker.place();
        placed.emplace_back(p.newPage, p.top);
    }
    const std::vector<std::pair<bool, int>> expected = {{false, 100}, {false, 150}, {false, 200}, {true, 100},
                                                        {false, 150}, {false, 200}, {true, 100}};
    EXPECT_EQ(placed, expected);
    EXPECT_EQ(breaker.pages(), 3);
}

TEST(EventPageBreaker, APageTooSmallForOneLineStillPlacesEveryLineOnce)
{
    // The first line would end at 100 + 50 = 150, already past 120, so even the first call reports
    // a new page. The count starts at one page, giving 1 + 256 = 257.
    EventPageBreaker breaker(100, 50, 120);
    for (int i = 0; i < 256; ++i)
        EXPECT_TRUE(breaker.place().newPage);
    EXPECT_EQ(breaker.pages(), 257);
}

// One byte for each right, indexed by its number; a number must be below 32, since the index is
// not checked.
std::array<uint8_t, 32> rightsWith(const std::vector<int>& granted)
{
    std::array<uint8_t, 32> flags{};
    for (int n : granted)
        flags[static_cast<size_t>(n)] = 1;
    return flags;
}

struct ButtonCase {
    bool fromFile;
    bool online;
    std::vector<int> rights;
    EventViewerButtons buttons;
};

TEST(EventViewerButtons, RefreshAndClearOnlyForLivePanelEventsAndOnlyWithTheirRights)
{
    // The expected buttons are refresh, clear and print, in that order, and they follow rights 9,
    // 10 and 11. The last row grants the neighbours 8 and 12 but none of the three, so an index
    // that is off by one would show.
    const ButtonCase cases[] = {
        {false, true, {9, 10, 11}, {true, true, true}},
        {false, true, {9}, {true, false, false}},
        {false, true, {10}, {false, true, false}},
        {false, true, {}, {false, false, false}},
        {true, true, {9, 10, 11}, {false, false, true}},
        {false, false, {9, 10, 11}, {false, false, true}},
        {false, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 23}, {false, false, false}},
    };
    for (const auto& c : cases) {
        const auto flags = rightsWith(c.rights);
        EXPECT_EQ(eventViewerButtons(c.fromFile, c.online, OperatorRights(flags)), c.buttons) << c.fromFile << c.online;
    }
}

TEST(EventViewerButtons, MissingFlagsCountAsNotGranted)
{
    // Flag 9 is the last one present, so refresh is allowed, while rights 10 and 11 fall past the
    // end and count as refused.
    const std::vector<uint8_t> shortFlags(10, 1); // rights 0 to 9 only
    EXPECT_EQ(eventViewerButtons(false, true, OperatorRights(shortFlags)), (EventViewerButtons{true, false, false}));
    EXPECT_EQ(eventViewerButtons(false, true, OperatorRights()), (EventViewerButtons{}));
}

TEST(EventSave, ProposedLocationAndName)
{
    const EList texts;
    // The proposal holds the location first and the file name second. Panel events take both from
    // the site and ignore the earlier location "old"; events from a file keep that file's location
    // and full name, whatever the site is called.
    EXPECT_EQ(proposeEventSave(false, "", "", "", texts), (EventSaveProposal{"16 Zone Panel Events", "Untitled"}));
    EXPECT_EQ(proposeEventSave(false, "", "old", "Smith House", texts),
              (EventSaveProposal{"Smith House", "Smith House"}));
    EXPECT_EQ(proposeEventSave(true, "C:\\Events\\Jones.E16", "Jones Shop", "Smith House", texts),
              (EventSaveProposal{"Jones Shop", "C:\\Events\\Jones.E16"}));
    EXPECT_EQ(panelEventLocation("", texts), "16 Zone Panel Events");
    EXPECT_EQ(panelEventLocation("Smith House", texts), "Smith House");
    EXPECT_EQ(eventFileFilter(texts), "Events(*.E16)|*.E16");
}

TEST(CsvExport, SaysHowManyEventsWentAndWhenAFilterHeldSomeBack)
{
    // The two counts choose the sentence: equal counts take the first text, and fewer shown than
    // the total takes the second, which mentions the filter.
    const std::vector<std::string> builtIn = builtInCsvExportTexts();
    EXPECT_EQ(csvExportSummary(40, 40, "visit.csv", builtIn), "40 events written to visit.csv.");
    EXPECT_EQ(csvExportSummary(12, 40, "visit.csv", builtIn),
              "12 of 40 events written to visit.csv: a filter applies, so only the events shown are written.");
    // A translation orders the values as its language needs; a missing one takes the built-in text;
    // a value that looks like a placeholder stays as it is.
    EXPECT_EQ(csvExportSummary(12, 40, "a.csv", {"x", "%3: %1/%2"}), "a.csv: 12/40");
    // The empty list brings in the built-in text. The file name contains %2, so a value already
    // inserted must not be scanned again for placeholders.
    EXPECT_EQ(csvExportSummary(3, 3, "%2.csv", {}), "3 events written to %2.csv.");
}

} // namespace
