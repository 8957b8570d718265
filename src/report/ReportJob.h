#pragma once
// One print job of the configuration report: the selected sections, in section order, each from
// the top of a new page, in one document titled with the site's location.

#include "report/ReportPage.h"
#include "report/ReportSnapshot.h"

#include <string>

namespace kvt {

// The site's location, or the page texts' panel name ("16 Zone Panel") when it has none.
std::string reportTitle(const ReportSnapshot& snapshot);

// Draws the whole job on `page`, from beginning the document to ending it.
void printReport(const ReportSnapshot& snapshot, ReportPage& page);

} // namespace kvt
