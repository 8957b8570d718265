/*
 * Joins number, date, time and event text with tabs; the text goes in as it is, without CSV
 * quoting.
 */
#include "events/EventListing.h"

#include "events/EventDateTimeText.h"
#include "events/EventText.h"

namespace kvt {

std::string formatEventListingLine(size_t number, const EventLine& line, const EList& texts)
{
    return std::to_string(number) + '\t' + formatEventDate(line.date) + '\t' +
           formatEventTime(line.secondsSinceMidnight) + '\t' + eventText(texts, line);
}

} // namespace kvt
