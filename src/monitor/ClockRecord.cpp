/*
 * Converts a local date, time and daylight rules into the panel's clock record, and turns a reply
 * back into fields and text. Building checks date, time and transitions before writing a byte, so
 * the narrowing casts lose nothing; decoding checks only the length and takes values as they
 * arrive. The two are not exact inverses: a transition's weekday is checked but not stored, and
 * the century is dropped and supplied again by expandPanelYear.
 */
#include "monitor/ClockRecord.h"

#include "events/PanelYear.h"
#include "util/FormatError.h"
#include "util/LittleEndian.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace kvt {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be known to be 1 to 12, since it indexes the table. February follows the
// Gregorian rule: 29 days in 2000, but 28 in 1900.
int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

void require(bool ok, const std::string& what)
{
    if (!ok)
        throw std::invalid_argument(what);
}

void checkDateTime(const LocalDateTime& t)
{
    require(t.year >= 1 && t.year <= 9999, "the year " + std::to_string(t.year) + " is out of range");
    require(t.month >= 1 && t.month <= 12, "there is no month " + std::to_string(t.month));
    // Has to follow the month check, which keeps daysInMonth inside its table.
    require(t.day >= 1 && t.day <= daysInMonth(t.year, t.month), "the month has no day " + std::to_string(t.day));
    require(t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59,
            "the time of day is out of range");
}

void checkTransition(const TimeZoneTransition& t, const char* which)
{
    // Zeros pass, because month 0 stands for a zone without this change.
    require(t.month <= 12 && t.week <= 5 && t.dayOfWeek <= 6 && t.hour <= 23,
            std::string("the ") + which + " time change is out of range");
}

void writeTransition(ClockRecord& record, size_t at, const TimeZoneTransition& t)
{
    record[at + clockrec::kWeekOfMonth] = t.week;
    record[at + clockrec::kTransitionMonth] = t.month;
    record[at + clockrec::kTransitionHour] = t.hour;
}

// The weekday stays at its default 0, as the record does not carry it.
TimeZoneTransition readTransition(std::span<const uint8_t> reply, size_t at)
{
    TimeZoneTransition t;
    t.week = reply[at + clockrec::kWeekOfMonth];
    t.month = reply[at + clockrec::kTransitionMonth];
    t.hour = reply[at + clockrec::kTransitionHour];
    return t;
}

} // namespace

uint8_t panelDayOfWeek(int year, int month, int day)
{
    // Sakamoto's method: 0 = Sunday.
    static constexpr std::array<int, 12> kMonthOffsets = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the previous year, so that a leap day comes at the end of
    // the counted year.
    const int y = month < 3 ? year - 1 : year;
    // For 1 January 2000, y is 1999 and the sum 1999 + 499 - 19 + 4 + 0 + 1 = 2484 leaves 6,
    // Saturday, returned as 7.
    const int weekday = (y + y / 4 - y / 100 + y / 400 + kMonthOffsets[static_cast<size_t>(month - 1)] + day) % 7;
    return static_cast<uint8_t>(weekday + 1);
}

ClockRecord buildClockRecord(const LocalDateTime& now, const TimeZoneRules& rules)
{
    checkDateTime(now);
    checkTransition(rules.daylightStart, "daylight");
    checkTransition(rules.standardStart, "standard");

    ClockRecord record{};
    record[clockrec::kDayOfWeekOffset] = panelDayOfWeek(now.year, now.month, now.day);
    // At most 23 * 60 + 59 = 1439, so 16 bits suffice; 13:05 becomes 785.
    writeU16(record, clockrec::kMinutesOffset, static_cast<uint16_t>(now.hour * 60 + now.minute));
    record[clockrec::kSecondsOffset] = static_cast<uint8_t>(now.second);
    record[clockrec::kDayOffset] = static_cast<uint8_t>(now.day);
    record[clockrec::kMonthOffset] = static_cast<uint8_t>(now.month);
    record[clockrec::kYearOffset] = static_cast<uint8_t>(now.year % 100);
    writeTransition(record, clockrec::kDaylightStartOffset, rules.daylightStart);
    writeTransition(record, clockrec::kStandardStartOffset, rules.standardStart);
    record[clockrec::kDaylightInEffectOffset] = rules.daylightInEffect ? clockrec::kDaylightInEffectFlag : 0;
    return record;
}

PanelClock decodeClockRecord(std::span<const uint8_t> reply)
{
    using namespace clockrec;
    // This single check covers the reads below, since indexing a span is not itself
    // bounds-checked.
    if (reply.size() < kSize)
        throw FormatError("the clock reply has " + std::to_string(reply.size()) + " bytes instead of " +
                          std::to_string(kSize));
    PanelClock clock;
    clock.dayOfWeek = reply[kDayOfWeekOffset];
    clock.minutesSinceMidnight = readU16(reply, kMinutesOffset);
    clock.seconds = reply[kSecondsOffset];
    clock.day = reply[kDayOffset];
    clock.month = reply[kMonthOffset];
    clock.year = expandPanelYear(reply[kYearOffset]);
    clock.daylightStart = readTransition(reply, kDaylightStartOffset);
    clock.standardStart = readTransition(reply, kStandardStartOffset);
    // Masking ignores the lower seven bits, whatever the reply holds there.
    clock.daylightInEffect = (reply[kDaylightInEffectOffset] & kDaylightInEffectFlag) != 0;
    return clock;
}

std::string formatPanelClock(const PanelClock& clock)
{
    // Room for the widest values the fields can hold, not just valid ones: 65535 minutes print as
    // 1092:15.
    std::array<char, 48> text{};
    const int n = std::snprintf(text.data(), text.size(), "%02u/%02u/%04d %02u:%02u:%02u", unsigned{clock.day},
                                unsigned{clock.month}, clock.year, clock.minutesSinceMidnight / 60u,
                                clock.minutesSinceMidnight % 60u, unsigned{clock.seconds});
    return std::string(text.data(), n > 0 ? static_cast<size_t>(n) : 0);
}

} // namespace kvt
