/*
 * Joins the CSV header and the rows of the chosen positions into one string, passing each row
 * through latin1ToUtf8.
 */
#include "events/EventCsvDocument.h"

#include "events/EventCsv.h"
#include "util/Latin1.h"

namespace kvt {
namespace {

constexpr const char* kLineEnd = "\r\n";

} // namespace

std::string eventCsvDocument(const std::vector<EventLine>& lines, const std::vector<size_t>& positions,
                             const EList& texts)
{
    std::string document(eventCsvHeader());
    document += kLineEnd;
    for (size_t position : positions) {
        // Position 4 gives row number 5; at() throws std::out_of_range for a position beyond the
        // list.
        document += latin1ToUtf8(formatEventCsvRow(position + 1, lines.at(position), texts));
        document += kLineEnd;
    }
    return document;
}

} // namespace kvt
