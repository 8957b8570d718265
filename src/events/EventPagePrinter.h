#pragma once
// The event printout drawn on a page: a header on every page (the event location and "Event
// Buffer - Printed" with today's date, centred, and a rule), then one line per event, numbered
// from 1, the number at half an inch and the date, time and text at one inch from the left edge.
// The page is only an interface (report/ReportPage.h): a printer, a PDF writer or, in tests, a
// page that records what is drawn.

#include "events/EList.h"
#include "events/EventLine.h"
#include "report/ReportPage.h"

#include <string_view>
#include <vector>

namespace kvt {

struct EventPrintHeader {
    std::string_view location;      // the document's title and the header's first line
    std::string_view todayLongDate; // formatted by the caller from its clock and locale
};

// Draws the whole document, from beginning it to ending it. Returns the number of pages.
int printEventPages(ReportPage& page, const std::vector<EventLine>& lines, const EList& texts,
                    const EventPrintHeader& header);

} // namespace kvt
