#pragma once
// The configuration's Print command (the editor hub's and the main window's): the print selection
// dialog, the caption lists reloaded in the current language, the printer dialog (printing to a
// PDF file allowed) and the print job on its worker thread, over a snapshot of the site taken
// when it starts, so that the site can be edited while it prints.

#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"
#include "report/ReportSnapshot.h"
#include "report/qt/ReportPrintJob.h"
#include "ui/TDMod.h"

#include <cstdint>
#include <string>

class QThread;
class QWidget;

namespace kvt::ui {

// What the report prints: the site's programming and details, and the name under which it was
// last loaded or saved.
struct ConfigurationToPrint {
    const PanelDefinition& panel;
    const SiteDetails& details;
    std::string savedAs;
};

// The snapshot one job prints: a copy of the site, the caption lists of the active language file
// and today's date.
ReportSnapshot configurationSnapshot(TDMod& dataModule, const ConfigurationToPrint& site, uint32_t selection);

// Runs the whole command. `selection` is the word kept between jobs; the dialog rewrites it when
// "Print" is pressed. Returns the job's thread, or nullptr when the operator cancelled either
// dialog. `done` hears the job's end on the caller's thread (see startReportPrintJob).
QThread* printConfiguration(QWidget* parent, TDMod& dataModule, const ConfigurationToPrint& site, uint32_t& selection,
                            ReportJobDone done = {});

} // namespace kvt::ui
