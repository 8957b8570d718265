#pragma once
#include <cstdint>

namespace kvt {

// The date fields of an event as the panel stored them, the year already expanded.
// A damaged record can hold a month of 0 or 13 to 15 or a day of 0; they are kept as
// they are so that the line still shows what the panel holds.
struct EventDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const EventDate&) const = default;
};

// One decoded event, one line of the event list.
struct EventLine {
    EventDate date;
    // minutes * 60 + 2 * (seconds / 2); a damaged record can reach past 24 hours.
    uint32_t secondsSinceMidnight = 0;
    uint8_t code = 0;
    uint8_t item = 0;
    uint8_t area = 0;
    // 'A' for area 1 and so on; '?' for an area outside 1 to 26, which has no letter.
    char areaLetter = '?';

    bool operator==(const EventLine&) const = default;
};

} // namespace kvt
