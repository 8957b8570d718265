/*
 * Keeps local time as whole seconds since 1970 plus a millisecond remainder, and turns it into
 * calendar fields only when read. tick() moves it on, now() splits it up, and record() packs that
 * with the stored daylight-saving rules. set() goes the other way and replaces time and rules
 * together.
 */
#include "sim/SimulatedClock.h"

#include "events/PanelYear.h"
#include "link/Ticks.h"
#include "util/LittleEndian.h"

#include <algorithm>
#include <chrono>

namespace kvt {

namespace {

using namespace std::chrono;

constexpr int64_t kSecondsPerDay = 86400;

int64_t toSeconds(const LocalDateTime& t)
{
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)}};
    return day.time_since_epoch().count() * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

} // namespace

SimulatedClock::SimulatedClock(const LocalDateTime& start) : seconds_(toSeconds(start)) {}

void SimulatedClock::tick()
{
    // The remainder carries over, so no time is lost to rounding: 19 ticks of 55 ms make 1045 ms,
    // which adds one second and leaves 45 ms.
    milliseconds_ += kTickMilliseconds;
    seconds_ += milliseconds_ / 1000;
    milliseconds_ %= 1000;
}

LocalDateTime SimulatedClock::now() const
{
    // Division must round down for times before 1970, where plain division rounds toward zero.
    // Second -1 gives day -1 and 86399 seconds into it, which is 23:59:59.
    const int64_t days = seconds_ >= 0 ? seconds_ / kSecondsPerDay : (seconds_ - kSecondsPerDay + 1) / kSecondsPerDay;
    const int64_t inDay = seconds_ - days * kSecondsPerDay;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    LocalDateTime t;
    t.year = static_cast<int>(date.year());
    t.month = static_cast<int>(static_cast<unsigned>(date.month()));
    t.day = static_cast<int>(static_cast<unsigned>(date.day()));
    t.hour = static_cast<int>(inDay / 3600);
    t.minute = static_cast<int>(inDay / 60 % 60);
    t.second = static_cast<int>(inDay % 60);
    return t;
}

ClockRecord SimulatedClock::record() const
{
    ClockRecord record = buildClockRecord(now(), TimeZoneRules{});
    // The rules go back byte for byte as set() took them, over those built from empty rules; until
    // a set() they are zeros.
    std::copy(rules_.begin(), rules_.end(), record.begin() + clockrec::kDaylightStartOffset);
    return record;
}

bool SimulatedClock::set(std::span<const uint8_t> record)
{
    if (record.size() < clockrec::kSize)
        return false;
    const unsigned minutes = readU16(record, clockrec::kMinutesOffset);
    const unsigned seconds = record[clockrec::kSecondsOffset];
    const year_month_day date{year{expandPanelYear(record[clockrec::kYearOffset])},
                              month{record[clockrec::kMonthOffset]}, day{record[clockrec::kDayOffset]}};
    // Everything is checked before the first member changes, so a refused record leaves the clock
    // as it was. Minutes count from midnight, so 1439 (23:59) is the highest accepted.
    if (!date.ok() || minutes >= 24 * 60 || seconds >= 60)
        return false;
    LocalDateTime t;
    t.year = static_cast<int>(date.year());
    t.month = record[clockrec::kMonthOffset];
    t.day = record[clockrec::kDayOffset];
    t.hour = static_cast<int>(minutes / 60);
    t.minute = static_cast<int>(minutes % 60);
    t.second = static_cast<int>(seconds);
    seconds_ = toSeconds(t);
    milliseconds_ = 0;
    std::copy_n(record.begin() + clockrec::kDaylightStartOffset, rules_.size(), rules_.begin());
    return true;
}

} // namespace kvt
