/*
 * Checks how a 7-byte event record is decoded, first its packed time and date words on their own,
 * then a whole record, then the letter for an area number. Damaged words are part of the cases:
 * they decode to odd values rather than being refused.
 */
#include "events/EventRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace kvt;

namespace {

struct TimeCase {
    uint16_t word;
    uint32_t seconds;
};

TEST(EventTime, MinutesInTheUpperElevenBitsAndHalfSecondsInTheLowerFive)
{
    // In the second case 1140 minutes are 19 hours and the low five bits, 13, count double as 26
    // seconds.
    const TimeCase cases[] = {
        {0x0000, 0},
        {static_cast<uint16_t>((1140 << 5) | 13), 19 * 3600 + 26}, // 19:00:26
        {0x0001, 2},
        {0x001F, 62}, // a damaged 31 still counts twice
        {0x0020, 60},
        {static_cast<uint16_t>(1439 << 5 | 29), 86398}, // 23:59:58
        {0xFFFF, 2047 * 60 + 62},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeEventTime(c.word), c.seconds) << std::hex << c.word;
}

struct DateCase {
    uint16_t word;
    EventDate date;
};

TEST(EventDate, DayMonthAndYearInTheNineteenNinetyWindow)
{
    // Year values 90 to 99 mean 1990 to 1999 and 0 to 89 mean 2000 to 2089. The damaged 127 gives
    // 1900 + 127 = 2027.
    const DateCase cases[] = {
        {static_cast<uint16_t>(9 << 9 | 12 << 5 | 31), {2009, 12, 31}},
        {static_cast<uint16_t>(95 << 9 | 12 << 5 | 31), {1995, 12, 31}},
        {static_cast<uint16_t>(90 << 9 | 1 << 5 | 1), {1990, 1, 1}},
        {static_cast<uint16_t>(89 << 9 | 6 << 5 | 15), {2089, 6, 15}},
        {static_cast<uint16_t>(0 << 9 | 2 << 5 | 29), {2000, 2, 29}},
        // Damaged words keep their fields; years past 99 go on from 2000.
        {0x0000, {2000, 0, 0}},
        {0xFFFF, {2027, 15, 31}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeEventDate(c.word), c.date) << std::hex << c.word;
}

TEST(EventRecord, FieldsOfAWrittenOutRecord)
{
    // code 23, area 2, item 7, 19:00:26, 31 Dec 2009
    const std::array<uint8_t, 7> record = {0x17, 0x02, 0x07, 0x8D, 0x8E, 0x9F, 0x13};
    // Both words are stored low byte first: 0x8D, 0x8E is 0x8E8D, which equals 1140 << 5 | 13, or
    // 19:00:26.
    const EventLine line = decodeEventRecord(record);
    EXPECT_EQ(line.code, 23);
    EXPECT_EQ(line.area, 2);
    EXPECT_EQ(line.areaLetter, 'B');
    EXPECT_EQ(line.item, 7);
    EXPECT_EQ(line.secondsSinceMidnight, 19u * 3600 + 26);
    EXPECT_EQ(line.date, (EventDate{2009, 12, 31}));
}

TEST(EventRecord, AreaLettersOnlyForAreasOneToTwentySix)
{
    // Covers both ends of the valid range and the values just outside it, 0 and 27, which give
    // '?'.
    const std::pair<uint8_t, char> cases[] = {{1, 'A'}, {2, 'B'}, {3, 'C'}, {26, 'Z'}, {0, '?'}, {27, '?'}, {255, '?'}};
    for (const auto& [area, letter] : cases)
        EXPECT_EQ(areaLetterOf(area), letter) << int(area);
}

} // namespace
