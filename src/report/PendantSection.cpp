/*
 * Prints the pendants in groups of five columns. After the record heads, a group lists the
 * pendants' types and then gives rows for codes, areas, outputs and rights. A row hands each
 * record index to a small function that reads the pendant's record and returns the cell's text.
 * The item numbers are positions in the pendant caption list.
 */
#include "model/PendantRecord.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

using namespace PendantRecord;

constexpr size_t kGroupSize = 5;
constexpr int kBlankLinesAfterGroup = 3;
constexpr double kTypeNumberX = 0.8;

// Right rows, captions 9 to 19 in order.
constexpr const FieldDef* kRights[] = {&CanArm,        &CanDisarm,      &CanEnterStay, &CanLeaveStay,
                                       &DisarmInAlarm, &ControlOn,      &ControlOff,   &OutputsOn,
                                       &OutputsOff,    &ImmediatePanic, &DelayedPanic};

// "Crow" (22), "Ness" (23), "Visonic" (24); any other code "None" (21).
size_t typeItem(uint32_t code)
{
    switch (code) {
    case 1: return 22;
    case 21: return 23;
    case 31: return 24;
    default: return 21;
    }
}

// Gives each pendant a line of its own instead of a column: Text draws the number and stays on the
// line, so CaptionLine puts the type beside it.
void printTypes(OurPrin& p, const Pend_Class& pendants, Group g)
{
    p.CaptionLine(20, kLabelX);
    for (size_t i = g.first; i < g.first + g.count; ++i) {
        p.Text(recordNumber(i), kTypeNumberX);
        p.CaptionLine(typeItem(pendants.record(i).number(PendantType)), kDescriptionX);
    }
}

void printCodes(OurPrin& p, const Pend_Class& pendants, Group g)
{
    row(p, 2, kLabelX, kFiveColumns, g, [&](size_t i) { return learntCode(pendants.record(i).raw(PendantCode)); });
    // Flags are shown only for a pendant with a learnt code; otherwise the cell holds an
    // underscore, whatever the flags field contains.
    row(p, 3, kLabelX, kFiveColumns, g, [&](size_t i) {
        const ConstRecord r = pendants.record(i);
        return hasLearntCode(r.raw(PendantCode)) ? hex(r.number(Flags), 2) : std::string("_");
    });
}

} // namespace

void printPendants(OurPrin& p, const ReportSnapshot& s)
{
    const Pend_Class& pendants = s.panel.pendants;
    forEachGroup(p, kCount, kGroupSize, [&](Group g) {
        recordHeads(p, g, textOf(pendants, Description));
        printTypes(p, pendants, g);
        row(p, 1, kLabelX, kFiveColumns, g, recordNumber);
        printCodes(p, pendants, g);
        row(p, 4, kLabelX, kFiveColumns, g, [&](size_t i) {
            const ConstRecord r = pendants.record(i);
            return areaLetters({r.flag(AreaA), r.flag(AreaB), r.flag(AreaC)});
        });
        row(p, 5, kLabelX, kFiveColumns, g, maskOf(pendants, OutputMask));
        // Items 9 to 19 are printed before 6 to 8, so the order on paper is not the order of the
        // caption list.
        markRows(p, 9, kRights, kLabelX, kFiveColumns, g, pendants);
        p.CaptionLine(6, kLabelX);
        row(p, 7, kSubLabelX, kFiveColumns, g, hexOf(pendants, FourTwoArm));
        row(p, 8, kSubLabelX, kFiveColumns, g, hexOf(pendants, FourTwoDisarm));
        p.NewLines(kBlankLinesAfterGroup);
    });
}

} // namespace kvt::report
