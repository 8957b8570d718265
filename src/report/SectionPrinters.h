#pragma once
// Each category store's section of the configuration report. They live here rather than in the
// stores so that the data model knows nothing of pages; each reads its store through the store's
// field table and prints with its section's caption list (the page writer's current list).

#include "report/OurPrin.h"
#include "report/ReportSnapshot.h"

namespace kvt::report {

void printMisc(OurPrin& p, const ReportSnapshot& s);
void printUsers(OurPrin& p, const ReportSnapshot& s);
void printZones(OurPrin& p, const ReportSnapshot& s);
void printAreas(OurPrin& p, const ReportSnapshot& s);
void printOutputs(OurPrin& p, const ReportSnapshot& s);
void printKeypads(OurPrin& p, const ReportSnapshot& s);
void printTimeZones(OurPrin& p, const ReportSnapshot& s);
void printRadios(OurPrin& p, const ReportSnapshot& s);
void printPendants(OurPrin& p, const ReportSnapshot& s);
void printTimes(OurPrin& p, const ReportSnapshot& s);
void printNumbers(OurPrin& p, const ReportSnapshot& s);
void printScenes(OurPrin& p, const ReportSnapshot& s);
void printDialler(OurPrin& p, const ReportSnapshot& s);

} // namespace kvt::report
