/*
 * Prints the scenes as a single group: heading lines with the descriptions, then rows of numbers,
 * instructions and retries.
 */
#include "model/SceneRecord.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {

void printScenes(OurPrin& p, const ReportSnapshot& s)
{
    using namespace SceneRecord;
    const Scene_Class& scenes = s.panel.scenes;
    // The group size equals the total, so the lambda runs once and all scenes stay in one block.
    forEachGroup(p, kCount, kCount, [&](Group g) {
        recordHeads(p, g, textOf(scenes, Description));
        row(p, 1, kLabelX, kFourColumns, g, recordNumber);
        row(p, 2, kLabelX, kFourColumns, g, textOf(scenes, Instructions));
        row(p, 3, kLabelX, kFourColumns, g, decimalOf(scenes, Retries));
    });
}

} // namespace kvt::report
