#pragma once
// This computer's local date and time: as the clock command sends them to the panel (and as the
// simulated panel starts its clock), and as the customer database stamps its entries and backups.

#include "monitor/ClockRecord.h"
#include "protocol/LocalClock.h"

#include <functional>
#include <string>

namespace kvt {

class SystemLocalClock : public LocalClock {
public:
    LocalDateTime now() const override;
};

// The local zone's daylight and standard time changes of this year, in the form the operating
// system of the desktop program states them (month, week of the month with 5 = the last, weekday,
// hour), and whether daylight time is in effect now. A zone without daylight time gives month 0.
TimeZoneRules localTimeZoneRules();

// This computer's local time as an OLE Automation date (the customer database's OleDateSource),
// and as "YYYYMMDD-HHMMSS".
std::function<double()> localOleClock();
std::string localTimeStamp();

} // namespace kvt
