/*
 * Splits a 7-byte record into an EventLine. Code, area and item are copied as single bytes, while
 * two little-endian words go through the time and date decoders. No field value is rejected here.
 */
#include "events/EventRecord.h"

#include "events/EventBufferLayout.h"
#include "events/PanelYear.h"
#include "util/LittleEndian.h"

namespace kvt {

namespace {

constexpr uint8_t kLastLetteredArea = 26;

} // namespace

uint32_t decodeEventTime(uint16_t timeWord)
{
    // Word 36493 holds 1140 minutes and 13 half-seconds: 1140 * 60 + 26 = 68426, which is
    // 19:00:26.
    const uint32_t minutes = timeWord >> eventbuf::kHalfSecondsBits;
    const uint32_t halfSeconds = timeWord & eventbuf::kHalfSecondsMask;
    return minutes * 60 + 2 * halfSeconds;
}

EventDate decodeEventDate(uint16_t dateWord)
{
    EventDate date;
    // Word 5023 gives day 31, month 12 and two-digit year 9, which expandPanelYear turns into the
    // full year.
    date.day = dateWord & eventbuf::kDayMask;
    date.month = (dateWord >> eventbuf::kMonthShift) & eventbuf::kMonthMask;
    date.year = expandPanelYear((dateWord >> eventbuf::kYearShift) & eventbuf::kYearMask);
    return date;
}

char areaLetterOf(uint8_t area)
{
    if (area < 1 || area > kLastLetteredArea)
        return '?';
    // In ASCII, 64 + 1 is 'A' and 64 + 26 is 'Z'.
    return static_cast<char>(64 + area);
}

EventLine decodeEventRecord(std::span<const uint8_t, 7> record)
{
    static_assert(eventbuf::kRecordSize == 7);
    EventLine line;
    line.code = record[eventbuf::kCodeOffset];
    line.area = record[eventbuf::kAreaOffset];
    line.item = record[eventbuf::kItemOffset];
    line.areaLetter = areaLetterOf(line.area);
    line.secondsSinceMidnight = decodeEventTime(readU16(record, eventbuf::kTimeOffset));
    line.date = decodeEventDate(readU16(record, eventbuf::kDateOffset));
    return line;
}

} // namespace kvt
