/*
 * Covers both directions of the 14-byte clock record: building it from a local date, time and zone
 * rules, and decoding a reply for display. The bytes are weekday, minutes since midnight low byte
 * first, second, day, month, two-digit year, then week, month and hour for each of the two
 * transitions, and a flag byte. Building is strict and throws std::invalid_argument for impossible
 * dates or rules. Decoding checks only the length and shows odd values as they are.
 */
#include "monitor/ClockRecord.h"

#include "util/FormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace kvt;

namespace {

using Bytes = std::vector<uint8_t>;

// Central European rules: daylight time from the last Sunday of March at 2:00, standard
// time from the last Sunday of October at 3:00.
TimeZoneRules europeanRules(bool inEffect) { return {{3, 5, 0, 2}, {10, 5, 0, 3}, inEffect}; }

// The rules list month, week, weekday and hour, but the record takes week, month and hour, so {3,
// 5, 0, 2} becomes 5, 3, 2. The weekday of the transition is not sent.
TEST(ClockRecord, BuildsTheRecordFromDateTimeAndZoneRules)
{
    // Thursday 31 December 2009, 19:00:26: 1140 minutes = 0x0474.
    const ClockRecord record = buildClockRecord({2009, 12, 31, 19, 0, 26}, europeanRules(false));
    EXPECT_EQ(record, (ClockRecord{0x05, 0x74, 0x04, 26, 31, 12, 9, 5, 3, 2, 5, 10, 3, 0x00}));
}

TEST(ClockRecord, DaylightInEffectSetsBitSevenOnly)
{
    const ClockRecord record = buildClockRecord({1999, 7, 4, 23, 59, 59}, europeanRules(true));
    // Sunday 4 July 1999, 23:59:59: 1439 minutes = 0x059F.
    EXPECT_EQ(record, (ClockRecord{0x01, 0x9F, 0x05, 59, 4, 7, 99, 5, 3, 2, 5, 10, 3, 0x80}));
}

// Default rules are valid input: all seven zone bytes, the flag included, are then zero.
TEST(ClockRecord, AZoneWithoutDaylightTimeSendsZeroTransitions)
{
    const ClockRecord record = buildClockRecord({2024, 2, 29, 0, 0, 0}, TimeZoneRules{});
    // Thursday 29 February 2024, midnight.
    EXPECT_EQ(record, (ClockRecord{0x05, 0x00, 0x00, 0, 29, 2, 24, 0, 0, 0, 0, 0, 0, 0x00}));
}

TEST(ClockRecord, DayOfTheWeekFromSundayOne)
{
    struct Case {
        int y, m, d;
        uint8_t dow;
    };
    // The table covers leap-year edges: 2000 has a 29 February, so 1 March falls one weekday after
    // it.
    const Case cases[] = {
        {2000, 1, 1, 7},   {2000, 2, 29, 3}, {2000, 3, 1, 4},   {1990, 1, 1, 2},
        {2009, 12, 31, 5}, {2024, 3, 31, 1}, {2089, 12, 31, 7}, {1900, 3, 1, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panelDayOfWeek(c.y, c.m, c.d), c.dow) << c.y << "-" << c.m << "-" << c.d;
}

TEST(ClockRecord, DatesTimesAndRulesThatCannotExistAreRefused)
{
    // Each row breaks one limit. 29 February 1900 is among them because a century year is a leap
    // year only when divisible by 400.
    const LocalDateTime bad[] = {
        {2009, 13, 1, 0, 0, 0}, {2009, 0, 1, 0, 0, 0},  {2009, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
        {2009, 4, 31, 0, 0, 0}, {2009, 1, 0, 0, 0, 0},  {2009, 1, 1, 24, 0, 0}, {2009, 1, 1, 0, 60, 0},
        {2009, 1, 1, 0, 0, 60}, {2009, 1, 1, -1, 0, 0}, {0, 1, 1, 0, 0, 0},
    };
    for (const auto& t : bad)
        EXPECT_THROW(buildClockRecord(t, TimeZoneRules{}), std::invalid_argument)
            << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":" << t.second;

    // In turn month 13, week 6, weekday 7 and hour 24, each just past its limit and each tried as
    // the start and as the end of daylight time.
    const TimeZoneTransition badRules[] = {{13, 5, 0, 2}, {3, 6, 0, 2}, {3, 5, 7, 2}, {3, 5, 0, 24}};
    for (const auto& t : badRules) {
        EXPECT_THROW(buildClockRecord({2009, 1, 1, 0, 0, 0}, {t, {}, false}), std::invalid_argument);
        EXPECT_THROW(buildClockRecord({2009, 1, 1, 0, 0, 0}, {{}, t, false}), std::invalid_argument);
    }
}

TEST(PanelClock, ReplyShownAsDayMonthYearAndTime)
{
    struct Case {
        Bytes reply;
        const char* text;
    };
    // Year bytes from 90 up count from 1900 and lower ones from 2000, so 90 is 1990 but 89 is
    // 2089. In the last row 65535 minutes split into 1092 hours and 15 minutes.
    const Case cases[] = {
        {{0x05, 0x74, 0x04, 26, 31, 12, 9, 5, 3, 2, 5, 10, 3, 0x00}, "31/12/2009 19:00:26"},
        {{0x01, 0x9F, 0x05, 59, 4, 7, 99, 5, 3, 2, 5, 10, 3, 0x80}, "04/07/1999 23:59:59"},
        {{0x02, 0x00, 0x00, 0, 1, 1, 90, 0, 0, 0, 0, 0, 0, 0x00}, "01/01/1990 00:00:00"},
        {{0x02, 0x00, 0x00, 0, 1, 1, 89, 0, 0, 0, 0, 0, 0, 0x00}, "01/01/2089 00:00:00"},
        // What a sound panel never sends is still shown as it stands.
        {{0xFF, 0xFF, 0xFF, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0xFF}, "255/255/2155 1092:15:255"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPanelClock(decodeClockRecord(c.reply)), c.text);
}

TEST(PanelClock, FieldsOfTheReplyIncludingTheZoneRules)
{
    const PanelClock clock = decodeClockRecord(Bytes{0x01, 0x9F, 0x05, 59, 4, 7, 99, 5, 3, 2, 4, 10, 3, 0x80});
    EXPECT_EQ(clock.dayOfWeek, 1);
    EXPECT_EQ(clock.minutesSinceMidnight, 1439);
    EXPECT_EQ(clock.year, 1999);
    EXPECT_EQ(clock.daylightStart, (TimeZoneTransition{3, 5, 0, 2}));
    EXPECT_EQ(clock.standardStart, (TimeZoneTransition{10, 4, 0, 3}));
    EXPECT_TRUE(clock.daylightInEffect);
    // 0x7F sets every flag bit except bit 7, the only one that means daylight time.
    EXPECT_FALSE(decodeClockRecord(Bytes{0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0x7F}).daylightInEffect);
}

TEST(PanelClock, AShortReplyIsRefused)
{
    // One byte short of a whole record.
    EXPECT_THROW(decodeClockRecord(Bytes(13, 0)), FormatError);
    EXPECT_THROW(decodeClockRecord(Bytes{}), FormatError);
}

TEST(ClockRecord, WhatIsSentReadsBackAsTheSameDateAndTime)
{
    const ClockRecord record = buildClockRecord({2031, 8, 9, 7, 5, 3}, europeanRules(true));
    EXPECT_EQ(formatPanelClock(decodeClockRecord(record)), "09/08/2031 07:05:03");
}

} // namespace
