/*
 * Turns time-zone schedules into plain line coordinates and leaves the drawing to the caller. A
 * schedule is sampled once per slot, and each active slot becomes one vertical line in its day's
 * column. Both charts share the horizontal layout and the slot test; they differ in their heights
 * and in how the base line is drawn.
 */
#include "editors/TimeZoneChart.h"

#include "model/TimeZoneRecord.h"

namespace kvt {
namespace {

constexpr int kFirstSeparator = 6;
constexpr int kColumnWidth = 73;
constexpr int kLastSeparator = kFirstSeparator + kDaysPerWeek * kColumnWidth; // 517

void addSeparators(std::vector<ChartLine>& lines, int bottom, int top)
{
    // The last position is included, so seven days get eight separators.
    for (int x = kFirstSeparator; x <= kLastSeparator; x += kColumnWidth)
        lines.push_back({x, bottom, x, top});
}

void addSlots(std::vector<ChartLine>& lines, const DaySchedule& schedule, int day, int base, int top)
{
    // One pixel per slot: Sunday's 72 slots take x = 7 to 78, and the next separator stands at 79.
    const int x0 = dayColumnLeft(day);
    for (int slot = 0; slot < kSlotsPerDay; ++slot)
        if (slotActive(slot, schedule))
            lines.push_back({x0 + slot, base, x0 + slot, top});
}

} // namespace

bool slotActive(int slot, const DaySchedule& s)
{
    const int64_t second = int64_t{slot} * kSlotSeconds;
    const bool within = s.start <= second && second < s.end;
    // Inequality of the two flags flips the result for an inverted zone. With start 3600 and end
    // 7199, slots 3, 4 and 5 are within. If start is after end, no slot is within, so the inverted
    // zone is active all day.
    return within != s.inverted;
}

DaySchedule scheduleOf(ConstRecord r)
{
    using namespace TimeZoneRecord;
    // The order must stay Sunday first, since the position becomes the day index and so the chart
    // column.
    const FieldDef* days[] = {&Sunday, &Monday, &Tuesday, &Wednesday, &Thursday, &Friday, &Saturday};
    DaySchedule s;
    for (int d = 0; d < kDaysPerWeek; ++d)
        s.days[static_cast<size_t>(d)] = r.flag(*days[d]);
    s.start = r.number(StartTime);
    s.end = r.number(EndTime);
    s.inverted = r.flag(Inverted);
    return s;
}

int dayColumnLeft(int day) { return kFirstSeparator + 1 + kColumnWidth * day; }

std::vector<ChartLine> pickerChart(const std::vector<DaySchedule>& tickedZones)
{
    constexpr int kTop = 76, kBottom = 132, kBase = 124, kSlotTop = 84;
    std::vector<ChartLine> lines;
    addSeparators(lines, kBottom, kTop);
    for (const DaySchedule& zone : tickedZones)
        for (int day = 0; day < kDaysPerWeek; ++day) {
            if (!zone.days[static_cast<size_t>(day)])
                continue;
            const int x0 = dayColumnLeft(day);
            // The base line covers only the ticked day's 72 pixels, whereas the editor's chart
            // draws one across the whole week.
            lines.push_back({x0, kBase, x0 + kSlotsPerDay - 1, kBase});
            addSlots(lines, zone, day, kBase, kSlotTop);
        }
    return lines;
}

std::vector<ChartLine> editorChart(const DaySchedule& schedule, int height)
{
    std::vector<ChartLine> lines;
    addSeparators(lines, height, 0);
    lines.push_back({kFirstSeparator, height - 8, kLastSeparator, height - 8});
    for (int day = 0; day < kDaysPerWeek; ++day)
        if (schedule.days[static_cast<size_t>(day)])
            addSlots(lines, schedule, day, height - 8, 8);
    return lines;
}

} // namespace kvt
