/*
 * Prints the keypad section as a table with one column per keypad. Most rows come straight from
 * the keypad records, but the last two are turned round from the area records, which hold a mask
 * of keypads for each area.
 */
#include "model/AreaRecord.h"
#include "model/KeypadRecord.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

using namespace KeypadRecord;

constexpr size_t kFirstOptionItem = 5;

// Option rows, captions 5 to 30 in order.
constexpr const FieldDef* kOptions[] = {
    &ArmDisarm,      &StayUnstay,      &OperateControl,   &BypassZones,    &PanicKey,      &DelayedPanicKey,
    &Keys13Panic,    &Keys46Fire,      &Keys79Medical,    &BeepArmedAlarm, &BeepStayAlarm, &Beep24Hour,
    &BeepDayZones,   &BeepArmedExit,   &BeepStayExit,     &BeepEntry,      &BeepZoneFault, &BeepKeypadTamper,
    &BeepZoneTamper, &BeepPanelTamper, &BeepPendantPanic, &Beep13Panic,    &Beep46Fire,    &Beep79Medical,
    &BeepLineFail,   &LedsOffArmed,
};

// The letters of the areas whose keypad mask (one of the area record's) includes the keypad.
ValueOf areasWithKeypad(const Partn_Class& areas, const FieldDef& keypadMask)
{
    // The returned function keeps references to the areas and the field, so both must outlive it.
    // Here they are the snapshot's store and a field definition with static lifetime.
    return [&areas, &keypadMask](size_t keypad) {
        std::array<bool, kAreaCount> set{};
        for (size_t a = 0; a < kAreaCount; ++a)
            set[a] = (areas.record(a).number(keypadMask) >> keypad & 1) != 0;
        return areaLetters(set);
    };
}

} // namespace

void printKeypads(OurPrin& p, const ReportSnapshot& s)
{
    const Kbd_Class& keypads = s.panel.keypads;
    // The group size equals the number of keypads, so they all go into one group.
    forEachGroup(p, kCount, kCount, [&](Group g) {
        recordHeads(p, g, textOf(keypads, Description));
        row(p, 2, kLabelX, kEightColumns, g, recordNumber);
        row(p, 3, kLabelX, kEightColumns, g, [&](size_t i) {
            const ConstRecord r = keypads.record(i);
            // The flags must be given in the order A, B, C, since their position decides the
            // letter.
            return areaLetters({r.flag(AreaA), r.flag(AreaB), r.flag(AreaC)});
        });
        markRows(p, kFirstOptionItem, kOptions, kLabelX, kEightColumns, g, keypads);
        // A heading for the two rows below it; it is printed after the options although its
        // caption number is lower.
        p.CaptionLine(4, kLabelX);
        row(p, 31, kSubLabelX, kEightColumns, g, areasWithKeypad(s.panel.areas, AreaRecord::ArmKeyKeypads));
        row(p, 32, kSubLabelX, kEightColumns, g, areasWithKeypad(s.panel.areas, AreaRecord::StayKeyKeypads));
    });
}

} // namespace kvt::report
