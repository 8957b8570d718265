#pragma once
// How event dates and times are written: "31 Dec 2009" in the viewer, the printout and the
// command line's listing, "2009-12-31" in CSV, and "19:00:26" everywhere.

#include "events/EventLine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvt {

// "Jan" to "Dec"; "???" for a month outside 1 to 12, which a damaged record can hold.
std::string_view monthAbbreviation(int month);

// "DD Mon YYYY": two-digit day, English month abbreviation, four-digit year.
std::string formatEventDate(const EventDate& date);
// "YYYY-MM-DD"; the fields are written as they stand even when they form no real date.
std::string formatEventIsoDate(const EventDate& date);
// "hh:mm:ss"; a damaged record past midnight shows hours from 24 up rather than wrapping.
std::string formatEventTime(uint32_t secondsSinceMidnight);

} // namespace kvt
