/*
 * Prints the radio devices four to a group: a list of their types first, then rows with number,
 * learnt code and flags. A type code is turned into a caption by its place in a code table that
 * runs parallel to the captions.
 */
#include "model/RadioRecord.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

#include <algorithm>
#include <iterator>

namespace kvt::report {
namespace {

using namespace RadioRecord;

constexpr size_t kGroupSize = 4;
constexpr int kBlankLinesAfterGroup = 3;

// The type codes in the order of their captions, from item 5 ("None") on; any other code is "None".
constexpr uint8_t kTypeCodes[] = {0, 1, 2, 3, 4, 5, 6, 11, 12, 21, 31, 32, 33};
constexpr size_t kFirstTypeItem = 5;

// The index of the code is the offset from item 5: code 21 stands at index 9 and gives item 14,
// while code 7 is not in the table and gives 5. A new code needs its caption at the matching
// position.
size_t typeItem(uint32_t code)
{
    const auto found = std::find(std::begin(kTypeCodes), std::end(kTypeCodes), code);
    return found == std::end(kTypeCodes) ? kFirstTypeItem
                                         : kFirstTypeItem + static_cast<size_t>(found - std::begin(kTypeCodes));
}

void printTypes(OurPrin& p, const Radio_Class& radios, Group g)
{
    p.CaptionLine(4, kLabelX);
    for (size_t i = g.first; i < g.first + g.count; ++i) {
        p.Text(recordNumber(i), kNumberX);
        p.CaptionLine(typeItem(radios.record(i).number(RadioType)), kDescriptionX);
    }
}

} // namespace

void printRadios(OurPrin& p, const ReportSnapshot& s)
{
    const Radio_Class& radios = s.panel.radios;
    forEachGroup(p, kCount, kGroupSize, [&](Group g) {
        recordHeads(p, g, textOf(radios, Description));
        printTypes(p, radios, g);
        row(p, 1, kLabelX, kFourColumns, g, recordNumber);
        row(p, 2, kLabelX, kFourColumns, g, [&](size_t i) { return learntCode(radios.record(i).raw(RadioCode)); });
        // Without a learnt code the flags cell shows an underscore.
        row(p, 3, kLabelX, kFourColumns, g, [&](size_t i) {
            const ConstRecord r = radios.record(i);
            return hasLearntCode(r.raw(RadioCode)) ? hex(r.number(Flags), 2) : std::string("_");
        });
        p.NewLines(kBlankLinesAfterGroup);
    });
}

} // namespace kvt::report
