#pragma once
// A whole CSV file of events as `kvt16 events show --csv` writes it: the header row, then one row
// per event with its number in the event list, each row ending in CR LF, in UTF-8.

#include "events/EList.h"
#include "events/EventLine.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kvt {

// `positions` are positions (from 0) in `lines`; each row is numbered position + 1, so a filtered
// export keeps the numbers the full list gives its lines.
std::string eventCsvDocument(const std::vector<EventLine>& lines, const std::vector<size_t>& positions,
                             const EList& texts);

} // namespace kvt
