/*
 * Builds the CSV header and rows from decoded events. Only the event text goes through csvField,
 * because the other fields consist of digits, dashes and colons and never need quoting.
 */
#include "events/EventCsv.h"

#include "events/EventDateTimeText.h"
#include "events/EventText.h"

namespace kvt {

std::string_view eventCsvHeader() { return "n,date,time,code,area,item,text"; }

std::string csvField(std::string_view value)
{
    // The value 5" pipe becomes "5"" pipe", while a value with none of these four characters is
    // returned unchanged.
    if (value.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(value);
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string formatEventCsvRow(size_t number, const EventLine& line, const EList& texts)
{
    return std::to_string(number) + ',' + formatEventIsoDate(line.date) + ',' +
           formatEventTime(line.secondsSinceMidnight) + ',' + std::to_string(line.code) + ',' +
           std::to_string(line.area) + ',' + std::to_string(line.item) + ',' + csvField(eventText(texts, line));
}

} // namespace kvt
