/*
 * Builds the strings of one grid row from an event line.
 */
#include "events/EventTable.h"

#include "events/EventDateTimeText.h"
#include "events/EventText.h"

namespace kvt {

EventTableRow eventTableRow(size_t row, const EventLine& line, const EList& texts)
{
    std::string details = eventText(texts, line);
    // The cut comes after the placeholders are filled in, so the limit applies to the final text
    // and not to the template.
    if (details.size() > kEventDetailsMaxLength)
        details.resize(kEventDetailsMaxLength);
    return {std::to_string(row), formatEventDate(line.date), formatEventTime(line.secondsSinceMidnight),
            std::move(details)};
}

} // namespace kvt
