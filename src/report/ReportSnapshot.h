#pragma once
// Everything one print job reads, copied when the job starts, so that the site can be edited (and
// the language changed) while the job prints on its own thread.

#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"
#include "report/ReportCaptions.h"
#include "report/ReportSelection.h"

#include <cstdint>
#include <string>

namespace kvt {

struct ReportSnapshot {
    PanelDefinition panel;
    // The main window's location (the document's title), phone number and security code.
    SiteDetails site;
    // The name under which the site was last loaded or saved.
    std::string savedAs;
    ReportCaptions captions;
    uint32_t selection = kAllSections;
    // Today's date in the long date format, fixed for the whole job.
    std::string dateText;
};

} // namespace kvt
