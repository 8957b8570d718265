/*
 * Runs a whole print job: opens the document, lets each selected section print itself through one
 * shared page writer, and closes the document. The printer table is indexed like kReportSections,
 * so both must keep the same order.
 */
#include "report/ReportJob.h"

#include "report/OurPrin.h"
#include "report/SectionPrinters.h"

namespace kvt {
namespace {

using SectionPrinter = void (*)(OurPrin&, const ReportSnapshot&);

// In section order, as kReportSections lists them.
constexpr SectionPrinter kPrinters[kReportSectionCount] = {
    report::printMisc,    report::printUsers,     report::printZones,   report::printAreas,    report::printOutputs,
    report::printKeypads, report::printTimeZones, report::printRadios,  report::printPendants, report::printTimes,
    report::printNumbers, report::printScenes,    report::printDialler,
};

} // namespace

// An empty location falls back to the panel name of the page texts.
std::string reportTitle(const ReportSnapshot& snapshot)
{
    if (!snapshot.site.location.empty())
        return snapshot.site.location;
    return snapshot.captions.caption(ReportCaptions::kPageList, ReportCaptions::kPanelName);
}

void printReport(const ReportSnapshot& snapshot, ReportPage& page)
{
    const std::string title = reportTitle(snapshot);
    page.beginDocument(title);
    OurPrin writer(page, snapshot.captions, title, snapshot.dateText);
    for (size_t i = 0; i < kReportSectionCount; ++i) {
        const ReportSection section = kReportSections[i].section;
        if (!isSelected(snapshot.selection, section))
            continue;
        // The list is set first, since StartSection takes the heading from the current list and
        // the printer then takes its captions from it.
        writer.setCurrentList(ReportCaptions::listOf(section));
        writer.StartSection(ReportCaptions::kHeading);
        kPrinters[i](writer, snapshot);
    }
    page.endDocument();
}

} // namespace kvt
