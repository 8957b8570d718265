/*
 * Checks the text made from events: dates and times from plain values, then whole lines for the
 * tab-separated listing and the CSV output. For the lines, a small ring buffer is decoded into an
 * EventList, and each line is formatted together with the texts of an EList. The caller passes the
 * line number, which is not part of the event. Since gtest builds a new fixture for each test, a
 * text replaced in one does not reach the others.
 */
#include "events/EList.h"
#include "events/EventCsv.h"
#include "events/EventDateTimeText.h"
#include "events/EventList.h"
#include "events/EventListing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace kvt;

namespace {

TEST(EventDateText, DayMonthAbbreviationAndFourDigitYear)
{
    const std::pair<EventDate, const char*> cases[] = {
        {{2009, 12, 31}, "31 Dec 2009"}, {{1995, 1, 5}, "05 Jan 1995"},   {{2089, 6, 15}, "15 Jun 2089"},
        {{2000, 0, 0}, "00 ??? 2000"},   {{2027, 15, 31}, "31 ??? 2027"},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(formatEventDate(date), text);
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(monthAbbreviation(m), months[m - 1]);
}

TEST(EventDateText, IsoDateWritesTheFieldsAsTheyStand)
{
    EXPECT_EQ(formatEventIsoDate({2009, 12, 31}), "2009-12-31");
    EXPECT_EQ(formatEventIsoDate({1995, 1, 5}), "1995-01-05");
    EXPECT_EQ(formatEventIsoDate({2000, 0, 0}), "2000-00-00");
}

TEST(EventTimeText, HoursMinutesSeconds)
{
    // The last case adds up to 122882 seconds: 34 hours take 122400, and the remaining 482 are 8
    // minutes and 2 seconds.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "00:00:00"},
        {19 * 3600 + 26, "19:00:26"},
        {86398, "23:59:58"},
        {59 * 60 + 62, "01:00:02"},   // a damaged 62 seconds carries into the minutes
        {2047 * 60 + 62, "34:08:02"}, // past midnight the hours go on rather than wrap
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formatEventTime(seconds), text) << seconds;
}

// Two events written out: newest code 96 (area 3, item 1) at 19:00:26 on 31 Dec 2009, then
// code 23 (area 2, item 7) at 00:00:02 on 05 Jan 1995.
class ListingFixture : public ::testing::Test {
protected:
    ListingFixture()
    {
        std::vector<uint8_t> buffer(1794, 0);
        // Position 2 means that slot 1, at offset 2 + 7 = 9, is the newest and slot 0, at offset
        // 2, the one before it. The walk then wraps to slot 255, which is empty, and stops with
        // two lines.
        buffer[1] = 2;
        const uint8_t older[7] = {0x17, 0x02, 0x07, 0x01, 0x00, 0x25, 0xBE};
        const uint8_t newer[7] = {0x60, 0x03, 0x01, 0x8D, 0x8E, 0x9F, 0x13};
        std::copy(older, older + 7, buffer.begin() + 2);
        std::copy(newer, newer + 7, buffer.begin() + 9);
        list.Decode(buffer);
    }
    EList texts;
    EventList list;
};

TEST_F(ListingFixture, TabSeparatedLinesNumberedFromOneNewestFirst)
{
    ASSERT_EQ(list.count(), 2u);
    // The text decides how the area is shown: code 96 prints area 3 as a number, code 23 prints
    // area 2 as the letter B.
    EXPECT_EQ(formatEventListingLine(1, list.lines()[0], texts),
              "1\t31 Dec 2009\t19:00:26\tUser Code 3 Changed by User 1");
    EXPECT_EQ(formatEventListingLine(2, list.lines()[1], texts), "2\t05 Jan 1995\t00:00:02\tArea B Armed by User 7");
}

TEST_F(ListingFixture, CsvRowsWithIsoDatesAndRawNumbers)
{
    EXPECT_EQ(eventCsvHeader(), "n,date,time,code,area,item,text");
    EXPECT_EQ(formatEventCsvRow(1, list.lines()[0], texts),
              "1,2009-12-31,19:00:26,96,3,1,User Code 3 Changed by User 1");
    EXPECT_EQ(formatEventCsvRow(2, list.lines()[1], texts), "2,1995-01-05,00:00:02,23,2,7,Area B Armed by User 7");
}

TEST_F(ListingFixture, CsvQuotesATextWithCommasOrQuotes)
{
    // %e is replaced by the area number, 3, and %d by the item, 1. The filled-in text is what gets
    // quoted: its comma calls for outer quotes and its inner quotes are doubled.
    texts.setText(96, "Code %e, changed by \"%d\"");
    EXPECT_EQ(formatEventCsvRow(1, list.lines()[0], texts),
              "1,2009-12-31,19:00:26,96,3,1,\"Code 3, changed by \"\"1\"\"\"");
}

TEST(CsvField, QuotedOnlyWhenRfc4180AsksForIt)
{
    // A comma, a quote, a line feed or a carriage return brings quotes around the field; spaces,
    // colons and an empty value do not.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"Dialler: Number 2 un-answered", "Dialler: Number 2 un-answered"},
    };
    for (const auto& [value, field] : cases)
        EXPECT_EQ(csvField(value), field) << value;
}

} // namespace
