#pragma once
// The command line's plain listing of events: one line per event, newest first,
//   N<TAB>DD Mon YYYY<TAB>hh:mm:ss<TAB>text
// with N counting from 1. Lines carry no line terminator.

#include "events/EList.h"
#include "events/EventLine.h"

#include <cstddef>
#include <string>

namespace kvt {

std::string formatEventListingLine(size_t number, const EventLine& line, const EList& texts);

} // namespace kvt
