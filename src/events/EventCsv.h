#pragma once
// Events as CSV (RFC 4180): a header row and one row per event,
//   n,date,time,code,area,item,text
// the date as YYYY-MM-DD. Rows carry no line terminator; RFC 4180 asks the writer for CRLF.

#include "events/EList.h"
#include "events/EventLine.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kvt {

std::string_view eventCsvHeader();
std::string formatEventCsvRow(size_t number, const EventLine& line, const EList& texts);
// A field quoted when it holds a comma, a double quote, CR or LF; quotes inside are doubled.
std::string csvField(std::string_view value);

} // namespace kvt
