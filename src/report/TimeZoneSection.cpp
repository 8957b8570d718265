/*
 * Prints the time zones as one group with a column for each: heading lines, numbers, day and
 * inverted marks, then the start and end times. The rows do not follow the caption numbers: 4 to
 * 11 come before 2 and 3.
 */
#include "model/TimeZoneRecord.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

using namespace TimeZoneRecord;

// Day and inverted rows, captions 4 to 11 in order.
constexpr const FieldDef* kDays[] = {&Sunday, &Monday, &Tuesday, &Wednesday, &Thursday, &Friday, &Saturday, &Inverted};

ValueOf clockOf(const TZone_Class& zones, const FieldDef& field)
{
    // The field holds seconds, so 27000 prints as "07:30".
    return [&zones, &field](size_t i) { return clock(zones.record(i).number(field)); };
}

} // namespace

void printTimeZones(OurPrin& p, const ReportSnapshot& s)
{
    const TZone_Class& zones = s.panel.timeZones;
    forEachGroup(p, kCount, kCount, [&](Group g) {
        recordHeads(p, g, textOf(zones, Description));
        row(p, 1, kLabelX, kEightColumns, g, recordNumber);
        // The eight fields take captions 4 to 11, so Sunday is 4 and Inverted is 11.
        markRows(p, 4, kDays, kLabelX, kEightColumns, g, zones);
        row(p, 2, kLabelX, kEightColumns, g, clockOf(zones, StartTime));
        row(p, 3, kLabelX, kEightColumns, g, clockOf(zones, EndTime));
    });
}

} // namespace kvt::report
