/*
 * Gathers the times held in the zone, area, output, dialler and miscellaneous stores into one
 * section. printTimes runs its four parts in caption order, 1 to 20. The first three print a
 * heading, a row of numbers or letters, and then their times through timeRows. A field's place in
 * its Time_Class list decides which caption it gets.
 */
#include "model/Time_Class.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

// Equals the number of positions in kEightColumns, so each zone of a group has a column.
constexpr size_t kZonesPerRow = 8;
constexpr double kSingleValueX = 2.8;

// Rows of times at 0.4 inch under consecutive captions, in the order the times store lists them.
void timeRows(OurPrin& p, size_t firstItem, std::span<const FieldDef* const> fields, const RecordStore& store, Group g)
{
    for (size_t k = 0; k < fields.size(); ++k)
        row(p, firstItem + k, kSubSubLabelX, kEightColumns, g, decimalOf(store, *fields[k]));
}

void printZoneTimes(OurPrin& p, const Zone_Class& zones)
{
    p.CaptionLine(1, kLabelX);
    for (size_t first = 0; first < zones.count(); first += kZonesPerRow) {
        // The count is not cut to the zones left, as forEachGroup would do, so the number of zones
        // must be a multiple of eight: 16 zones give groups at 0 and 8.
        const Group g{first, kZonesPerRow};
        row(p, 2, kSubLabelX, kEightColumns, g, recordNumber);
        timeRows(p, 3, Time_Class::kZoneTimeFields, zones, g);
        p.NewLines(1);
    }
}

void printAreaTimes(OurPrin& p, const Partn_Class& areas)
{
    const Group g{0, areas.count()};
    p.CaptionLine(4, kLabelX);
    row(p, 5, kSubLabelX, kEightColumns, g, areaLetter);
    // Captions 6 to 11 are there for the area times; 12 is already the heading of the outputs.
    timeRows(p, 6, Time_Class::kAreaTimeFields, areas, g);
    p.NewLines(1);
}

void printOutputTimes(OurPrin& p, const Output_Class& outputs)
{
    // All outputs form one group, of which row prints at most eight.
    const Group g{0, outputs.count()};
    p.CaptionLine(12, kLabelX);
    row(p, 13, kSubLabelX, kEightColumns, g, recordNumber);
    timeRows(p, 14, Time_Class::kOutputTimeFields, outputs, g);
    p.NewLines(1);
}

// The single times of the dialler and the miscellaneous record, captions 17 to 20 in order.
void printSingleTimes(OurPrin& p, const PanelDefinition& panel)
{
    size_t item = 17;
    // `item` is captured by reference, so the numbering runs on from one store to the next;
    // swapping the two calls below would put times under the wrong captions.
    const auto single = [&](const RecordStore& store, std::span<const FieldDef* const> fields) {
        for (const FieldDef* f : fields) {
            p.Caption(item++, kLabelX);
            p.TextLine(std::to_string(store.record(0).number(*f)), kSingleValueX);
        }
    };
    single(panel.dialler, Time_Class::kDialTimeFields);
    single(panel.misc, Time_Class::kMiscTimeFields);
}

} // namespace

void printTimes(OurPrin& p, const ReportSnapshot& s)
{
    printZoneTimes(p, s.panel.zones);
    printAreaTimes(p, s.panel.areas);
    printOutputTimes(p, s.panel.outputs);
    printSingleTimes(p, s.panel);
}

} // namespace kvt::report
