#pragma once
// The viewer's read-only grid: a heading row, then one row per event line, row r showing
// line r - 1. The grid needs one row per line: a full ring gives 256 event rows.

#include "events/EList.h"
#include "events/EventLine.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kvt {

struct EventTableColumn {
    std::string_view heading;
    int widthPixels;
};

inline constexpr std::array<EventTableColumn, 4> kEventTableColumns = {{
    {"Event", 72},
    {"Date", 99},
    {"Time", 84},
    {"Details", 399},
}};

// The details column shows at most this many characters of the event text.
inline constexpr size_t kEventDetailsMaxLength = 100;

struct EventTableRow {
    std::string number;
    std::string date;
    std::string time;
    std::string details;

    bool operator==(const EventTableRow&) const = default;
};

// `row` counts from 1, as the grid's event rows do.
EventTableRow eventTableRow(size_t row, const EventLine& line, const EList& texts);

} // namespace kvt
