/*
 * Prints the zones eight to a group. Each group gets its heading lines and then passes through
 * printSetup, printDialler and printPaMessage, in that order, before the blank lines. The first
 * group has two rows more than the later ones, for the vibration setting and the resistor. The
 * option rows, captions 27 to 43, come before the dialler part, which starts at caption 12.
 */
#include "model/ZoneRecord.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

using namespace ZoneRecord;

// One zone for each position in kEightColumns; a larger group would lose its last values.
constexpr size_t kGroupSize = 8;
constexpr size_t kFirstSourceItem = 4;
constexpr size_t kSourceCount = 5;
constexpr int kBlankLinesAfterGroup = 3;

// Option rows, captions 28 to 43 in order ("Use 2k2 End of Line Resistor", 27, only for the first
// group: the later zones have no resistor setting).
constexpr const FieldDef* kOptions[] = {
    &ActiveInStay, &Bypassable,        &AutoBypass,  &Handover,     &TwoTrigger,   &Hour24,
    &Hour24Fire,   &Hour24AutoReset,   &DayZone,     &DayZoneArmed, &SirenLockout, &AccessDoor,
    &AccessRex,    &ActivationMonitor, &ArmUnsealed, &SoakTest,
};
constexpr const FieldDef* kEolResistor[] = {&EolResistor};

// Dialler detail rows, captions 14 to 19 in order.
constexpr const FieldDef* kDialler[] = {&AlarmScene,   &BypassScene,   &TamperScene,
                                        &AlarmCidCode, &TamperCidCode, &VoiceMessage};
// 4+2 rows, captions 21 to 24 in order.
constexpr const FieldDef* kFourTwo[] = {&FourTwoActivation, &FourTwoRestore, &FourTwoBypass, &FourTwoUnbypass};

void printSetup(OurPrin& p, const Zone_Class& zones, Group g, bool firstGroup)
{
    row(p, 1, kLabelX, kEightColumns, g, recordNumber);
    row(p, 3, kLabelX, kEightColumns, g, [&](size_t i) {
        const uint32_t source = zones.record(i).number(Source);
        // Source 2 prints caption 6. A source of 5 or more leaves the column empty, since caption
        // 9 already labels the vibration row.
        return source < kSourceCount ? p.caption(kFirstSourceItem + source) : std::string();
    });
    if (firstGroup)
        row(p, 9, kSubLabelX, kEightColumns, g, [&](size_t i) {
            const ConstRecord r = zones.record(i);
            // Only zones whose source is kSourceVib show a setting; the others keep an empty
            // column, so the values stay under their own zones.
            return r.number(Source) == kSourceVib ? std::to_string(r.number(VibrationSetting)) : std::string();
        });
    row(p, 10, kLabelX, kEightColumns, g, decimalOf(zones, EntryDelay));
    // An area number of 3 or more leaves the column empty.
    row(p, 11, kLabelX, kEightColumns, g, [&](size_t i) { return areaLetter(zones.record(i).number(Area)); });
    if (firstGroup)
        markRows(p, 27, kEolResistor, kLabelX, kEightColumns, g, zones);
    markRows(p, 28, kOptions, kLabelX, kEightColumns, g, zones);
}

// Shares its name with the section printer in SectionPrinters.h; the third argument, a group,
// makes the compiler choose this one.
void printDialler(OurPrin& p, const Zone_Class& zones, Group g)
{
    p.CaptionLine(12, kLabelX);
    row(p, 13, kSubLabelX, kEightColumns, g, markOf(zones, NotifyMultiple));
    // Works like markRows but with decimal values: k = 2 prints TamperScene under caption 16.
    for (size_t k = 0; k < std::size(kDialler); ++k)
        row(p, 14 + k, kSubLabelX, kEightColumns, g, decimalOf(zones, *kDialler[k]));
    p.CaptionLine(20, kSubLabelX);
    // Hexadecimal with at least two digits: k = 3 prints FourTwoUnbypass under caption 24.
    for (size_t k = 0; k < std::size(kFourTwo); ++k)
        row(p, 21 + k, kSubSubLabelX, kEightColumns, g, hexOf(zones, *kFourTwo[k]));
}

void printPaMessage(OurPrin& p, const Zone_Class& zones, Group g)
{
    // The qualified names keep two things apart: ZoneRecord::PaMessage is the field,
    // kvt::PaMessage the number and mode read from it.
    row(p, 25, kLabelX, kEightColumns, g,
        [&](size_t i) { return std::to_string(zones.record(i).pa(ZoneRecord::PaMessage).number); });
    row(p, 26, kSubLabelX, kEightColumns, g, [&](size_t i) {
        const kvt::PaMessage message = zones.record(i).pa(ZoneRecord::PaMessage);
        // Message number 0 prints as "0" in the row above but has no mode here; otherwise its mode
        // 0 would show as "Sgl Hi".
        return message.number != 0 ? std::string(shortMode(message.mode)) : std::string();
    });
}

} // namespace

void printZones(OurPrin& p, const ReportSnapshot& s)
{
    const Zone_Class& zones = s.panel.zones;
    forEachGroup(p, kCount, kGroupSize, [&](Group g) {
        recordHeads(p, g, textOf(zones, Description));
        // Only the group that starts at record 0 gets the extra setup rows.
        printSetup(p, zones, g, g.first == 0);
        printDialler(p, zones, g);
        printPaMessage(p, zones, g);
        p.NewLines(kBlankLinesAfterGroup);
    });
}

} // namespace kvt::report
