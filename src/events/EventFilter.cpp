/*
 * Sorts event codes into kinds and selects the lines that pass a filter. filterEvents asks matches
 * about each line, which tests the kind, then the item, then the text, so strings are formatted
 * only for lines that passed the two cheaper tests. The text is searched in the same date, time
 * and event text that the listing shows.
 */
#include "events/EventFilter.h"

#include "events/EventDateTimeText.h"
#include "events/EventText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kvt {
namespace {

struct KindCodes {
    EventKind kind;
    std::vector<uint8_t> codes;
};

// Codes not listed are System events (status, tests, transfers, defaults, changes of codes).
const std::array<KindCodes, 8>& kindTable()
{
    // Built once, on first use. eventKindOf returns the first entry that holds a code, so a code
    // listed twice would take the earlier kind.
    static const std::array<KindCodes, 8> table{{
        {EventKind::Alarm, {1, 2, 9, 10, 11, 12, 13, 19}},
        {EventKind::Restore, {47, 48, 55, 56, 57, 58, 59, 65}},
        {EventKind::Tamper, {5, 14, 15, 51, 60, 61}},
        {EventKind::Arming,
         {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 100, 101}},
        {EventKind::Bypass, {3, 4, 49, 50}},
        {EventKind::Power, {16, 17, 20, 46, 62, 63, 66, 71}},
        {EventKind::Radio, {6, 7, 8, 52, 53, 54, 86, 87}},
        {EventKind::Dialler, {18, 45, 64, 69, 70, 95}},
    }};
    return table;
}

std::string lowerCase(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // characters above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool holdsText(const EventLine& line, const EList& texts, const std::string& wanted)
{
    const std::string needle = lowerCase(wanted);
    // Each field is searched separately, so a match cannot run from the end of the date into the
    // time.
    for (const std::string& field :
         {formatEventDate(line.date), formatEventTime(line.secondsSinceMidnight), eventText(texts, line)}) {
        if (lowerCase(field).find(needle) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

EventKind eventKindOf(uint8_t code)
{
    for (const KindCodes& entry : kindTable()) {
        if (std::find(entry.codes.begin(), entry.codes.end(), code) != entry.codes.end())
            return entry.kind;
    }
    // Code 0 and codes above 101 end here too.
    return EventKind::System;
}

std::vector<std::string> eventKindNames()
{
    return {"All", "Alarms", "Restores", "Tampers", "Arming", "Bypass", "Power", "Radio", "Dialler", "System"};
}

bool EventFilter::matches(const EventLine& line, const EList& texts) const
{
    if (kind != EventKind::All && eventKindOf(line.code) != kind)
        return false;
    // The number is compared whatever it stands for, so 5 passes both a zone 5 and a user 5 event.
    if (item && line.item != *item)
        return false;
    return text.empty() || holdsText(line, texts, text);
}

std::vector<size_t> filterEvents(const std::vector<EventLine>& lines, const EventFilter& filter, const EList& texts)
{
    std::vector<size_t> shown;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (filter.matches(lines[n], texts))
            shown.push_back(n);
    }
    return shown;
}

} // namespace kvt
