#pragma once
// The 14-byte clock record: sent with `r` to set the panel's clock and daylight-saving
// rules, and received in the `R` reply as the panel's clock.
//
//   0      day of the week, 1 = Sunday to 7 = Saturday
//   1..2   minutes since midnight, low byte first
//   3      seconds
//   4      day of the month
//   5      month
//   6      year modulo 100 (read back in the window starting 1990)
//   7..9   daylight time starts: week of the month (5 = last), month, hour
//   10..12 standard time starts: week of the month (5 = last), month, hour
//   13     bit 7 set when daylight time was in effect; bits 0-6 zero
//
// Building and reading are pure: the caller supplies the date, time and time-zone rules.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kvt {

namespace clockrec {

inline constexpr size_t kDayOfWeekOffset = 0;
inline constexpr size_t kMinutesOffset = 1;
inline constexpr size_t kSecondsOffset = 3;
inline constexpr size_t kDayOffset = 4;
inline constexpr size_t kMonthOffset = 5;
inline constexpr size_t kYearOffset = 6;
inline constexpr size_t kDaylightStartOffset = 7;
inline constexpr size_t kStandardStartOffset = 10;
inline constexpr size_t kDaylightInEffectOffset = 13;
inline constexpr size_t kSize = 14;

// Within a transition's three bytes.
inline constexpr size_t kWeekOfMonth = 0;
inline constexpr size_t kTransitionMonth = 1;
inline constexpr size_t kTransitionHour = 2;
inline constexpr size_t kTransitionSize = 3;

inline constexpr uint8_t kDaylightInEffectFlag = 0x80;

static_assert(kDaylightStartOffset + kTransitionSize == kStandardStartOffset);
static_assert(kStandardStartOffset + kTransitionSize == kDaylightInEffectOffset);
static_assert(kSize == 14);

} // namespace clockrec

using ClockRecord = std::array<uint8_t, clockrec::kSize>;

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A daylight or standard time change as the operating system states it: in `month`, on
// weekday `dayOfWeek` (0 = Sunday) of week `week` (1 to 5, 5 = the last), at `hour`.
// Month 0 means the zone has no such change. The record has no room for the weekday.
struct TimeZoneTransition {
    uint8_t month = 0;
    uint8_t week = 0;
    uint8_t dayOfWeek = 0;
    uint8_t hour = 0;

    bool operator==(const TimeZoneTransition&) const = default;
};

struct TimeZoneRules {
    TimeZoneTransition daylightStart;
    TimeZoneTransition standardStart;
    bool daylightInEffect = false;
};

// 1 = Sunday to 7 = Saturday, for a date of the Gregorian calendar.
uint8_t panelDayOfWeek(int year, int month, int day);

// Refuses, with std::invalid_argument, a date or time that does not exist (month 13,
// 30 February, 24:00) and transition fields that a byte of the record cannot mean.
ClockRecord buildClockRecord(const LocalDateTime& now, const TimeZoneRules& rules);

// The panel's clock as its `R` reply holds it, the year expanded.
struct PanelClock {
    uint8_t dayOfWeek = 0;
    uint16_t minutesSinceMidnight = 0;
    uint8_t seconds = 0;
    uint8_t day = 0;
    uint8_t month = 0;
    int year = 0;
    TimeZoneTransition daylightStart;
    TimeZoneTransition standardStart;
    bool daylightInEffect = false;
};

// Refuses a reply shorter than 14 bytes with FormatError; bytes beyond are not read.
PanelClock decodeClockRecord(std::span<const uint8_t> reply);

// "dd/mm/yyyy hh:mm:ss"; values that a sound panel never sends are written as they stand.
std::string formatPanelClock(const PanelClock& clock);

} // namespace kvt
