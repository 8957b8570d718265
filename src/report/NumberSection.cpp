/*
 * Prints the telephone number records as tables of up to three columns, one table per group. Each
 * group repeats its heads and all its rows, so it can be read by itself.
 */
#include "model/NumberRecord.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

using namespace NumberRecord;

constexpr size_t kGroupSize = 3;

struct MarkRow {
    size_t item;
    const FieldDef* field;
};
// Each row names its caption, since the numbers are not consecutive: 9 is followed by 18. The
// order here is the order on paper.
constexpr MarkRow kMarks[] = {
    {4, &MonitorCall}, {5, &BlindDial}, {6, &CidGroups},      {7, &SendRestores},
    {8, &AllowTest},   {9, &UsePrefix}, {18, &IgnoreKissoff},
};

// The four 4+2 formats of each speed share one caption: "4+2 10pps" (15) for modes 5 to 8,
// "4+2 20pps" (16) for 9 to 12.
size_t modeItem(uint32_t mode)
{
    // Indexed by mode: 6 gives caption 15 and 13 gives 17. From 14 on the result is 0, which means
    // no caption.
    constexpr size_t kModeItems[] = {10, 11, 12, 13, 14, 15, 15, 15, 15, 16, 16, 16, 16, 17};
    return mode < std::size(kModeItems) ? kModeItems[mode] : 0;
}

} // namespace

void printNumbers(OurPrin& p, const ReportSnapshot& s)
{
    const Numb_Class& numbers = s.panel.numbers;
    forEachGroup(p, kCount, kGroupSize, [&](Group g) {
        recordHeads(p, g, textOf(numbers, Description));
        row(p, 1, kLabelX, kThreeColumns, g, recordNumber);
        row(p, 2, kLabelX, kThreeColumns, g, textOf(numbers, Number));
        row(p, 3, kLabelX, kThreeColumns, g, [&](size_t i) {
            const size_t item = modeItem(numbers.record(i).number(Mode));
            // An unknown mode leaves its cell blank.
            return item != 0 ? p.caption(item) : std::string();
        });
        for (const MarkRow& m : kMarks)
            row(p, m.item, kLabelX, kThreeColumns, g, markOf(numbers, *m.field));
    });
}

} // namespace kvt::report
