#pragma once
// The event viewer's filter: which lines of the event list the table shows. A line passes when
// it holds the text (in its date, time or event text, letter case aside), carries the item
// number (zone, user, keypad, ... as its text says) and is of the kind chosen.

#include "events/EList.h"
#include "events/EventLine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvt {

// The kinds the filter offers, in the order of its choice list; every event code has one.
enum class EventKind : uint8_t { All, Alarm, Restore, Tamper, Arming, Bypass, Power, Radio, Dialler, System };

inline constexpr size_t kEventKindCount = 10;

EventKind eventKindOf(uint8_t code);
// "All", "Alarms", ...: the built-in texts of the choice list, one per kind in enum order.
std::vector<std::string> eventKindNames();

struct EventFilter {
    std::string text;
    std::optional<unsigned> item;
    EventKind kind = EventKind::All;

    bool empty() const { return text.empty() && !item && kind == EventKind::All; }
    bool matches(const EventLine& line, const EList& texts) const;
};

// The positions (from 0) in `lines` of the lines that pass, in list order (newest first).
std::vector<size_t> filterEvents(const std::vector<EventLine>& lines, const EventFilter& filter, const EList& texts);

} // namespace kvt
