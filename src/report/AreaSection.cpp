/*
 * Prints the report section on areas, with one column for each area. It first names the areas by
 * letter and description, then goes through their settings, the outputs they drive and their PA
 * messages. Values are read from the snapshot's area records while the rows are printed, and the
 * order of the calls is the order on paper. Captions are chosen by number, so the field tables
 * must stay in step with the caption list.
 */
#include "model/AreaRecord.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

using namespace AreaRecord;

constexpr double kLetterX = 0.5;
constexpr double kAreaDescriptionX = 1.6;
constexpr Group kAllAreas{0, kCount};

// Time rows, captions 4 to 9 in order.
constexpr const FieldDef* kTimes[] = {&ExitDelay,         &TwoTriggerTime,    &OtlTime,
                                      &DayZoneKeypadTime, &DayZoneOutputTime, &StayEntryDelay};
// Flag rows, captions 28 to 57 in order.
constexpr const FieldDef* kFlags[] = {
    &ArmOnlySealed,          &ArmKeyFirst,
    &StayKeyFirst,           &CodeToArm,
    &CodeToControl,          &ControlToggles,
    &ControlMomentary,       &ControlDisablesDay,
    &UseKeyswitch,           &UseSecondKeyswitch,
    &KeyswitchArms,          &ChirpPendantArm,
    &ChirpPendantStay,       &PulseOnArm,
    &PulseOnDisarm,          &AccessModeAlways,
    &ArmAtZoneEnd,           &DisarmAtZoneStart,
    &NoExitDelayStay,        &NoExitDelayArm,
    &NoEntryDelayStay,       &NoEntryDelayArm,
    &SpecialStayEntry,       &ReportStayAlarms,
    &NotifyArmDisarm,        &NotifyStayChange,
    &NotifyDisarmAfterAlarm, &NotifyDisarmAfterStayAlarm,
    &NotifyArmAfterExit,     &NotifyRestoresAtDisarm,
};
// Caption of output flag 0; flag n takes caption 11 + n.
constexpr size_t kFirstOutputFlagItem = 11;
// Caption of the first PA message. Captions from 66 on belong to the settings rows, which leaves
// 60 to 65 for the messages.
constexpr size_t kFirstPaItem = 60;

void printHeads(OurPrin& p, const Partn_Class& areas)
{
    // Text() does not move down, so the letter and the description share a line, which TextLine()
    // then ends even if the description is empty.
    for (size_t a = 0; a < kCount; ++a) {
        p.Text(areaLetter(a), kLetterX);
        p.TextLine(areas.record(a).text(Description), kAreaDescriptionX);
    }
    p.NewLines(1);
    row(p, 2, kLabelX, kThreeColumns, kAllAreas, areaLetter);
}

void printSettings(OurPrin& p, const Partn_Class& areas)
{
    // The caption comes from the position in the table: k = 2 prints OtlTime under caption 6.
    // Inserting or moving a field shifts the captions of those after it.
    for (size_t k = 0; k < std::size(kTimes); ++k)
        row(p, 4 + k, kLabelX, kThreeColumns, kAllAreas, decimalOf(areas, *kTimes[k]));
    markRows(p, 28, kFlags, kLabelX, kThreeColumns, kAllAreas, areas);
    // The rows from here on follow the order of the report, not that of the caption numbers: 25
    // and 26 come after the flags, and 27 comes last.
    row(p, 25, kLabelX, kThreeColumns, kAllAreas, maskOf(areas, ArmKeyKeypads));
    row(p, 26, kLabelX, kThreeColumns, kAllAreas, maskOf(areas, StayKeyKeypads));
    row(p, 66, kLabelX, kThreeColumns, kAllAreas, decimalOf(areas, CallScenario));
    row(p, 67, kLabelX, kThreeColumns, kAllAreas, decimalOf(areas, DtmfAccessCode));
    row(p, 68, kLabelX, kThreeColumns, kAllAreas, hexOf(areas, AccountCode, 4));
    row(p, 69, kLabelX, kThreeColumns, kAllAreas,
        [&](size_t a) { return messagePair(areas.record(a).number(StatusMessage), "_"); });
    row(p, 27, kLabelX, kThreeColumns, kAllAreas, maskOf(areas, TimeZoneMask));
}

// Which outputs each area drives for one flag of its output groups: position j for output j + 1.
void printOutputsAffected(OurPrin& p, const Partn_Class& areas)
{
    p.CaptionLine(10, kLabelX);
    // One row per flag, although the records group the flags by output. Each cell therefore looks
    // up the same flag in every output group of its area.
    for (size_t flag = 0; flag < kOutputControlFlags; ++flag)
        row(p, kFirstOutputFlagItem + flag, kSubLabelX, kThreeColumns, kAllAreas, [&](size_t a) {
            uint8_t outputs = 0;
            // Bit o stands for output o + 1: a flag set for outputs 1 and 3 gives 1 + 4 = 5. The
            // byte has room for eight groups.
            for (size_t o = 0; o < kOutputControlGroups; ++o)
                if (areas.record(a).outputControl(OutputControl, o, flag))
                    outputs |= static_cast<uint8_t>(1u << o);
            return digits(outputs);
        });
}

void printPaMessages(OurPrin& p, const Partn_Class& areas)
{
    p.CaptionLine(58, kLabelX);
    for (size_t k = 0; k < std::size(kPaMessageCaptions); ++k) {
        // Each message takes two rows: its number under its own caption, then its mode, indented
        // further, under caption 59, which all messages share.
        row(p, kFirstPaItem + k, kSubLabelX, kThreeColumns, kAllAreas,
            [&](size_t a) { return std::to_string(areas.record(a).pa(PaMessages, k).number); });
        row(p, 59, kSubSubLabelX, kThreeColumns, kAllAreas, [&](size_t a) {
            const PaMessage message = areas.record(a).pa(PaMessages, k);
            // Message number 0 leaves the mode cell blank, whatever mode is stored with it.
            return message.number != 0 ? std::string(shortMode(message.mode)) : std::string();
        });
    }
}

} // namespace

void printAreas(OurPrin& p, const ReportSnapshot& s)
{
    const Partn_Class& areas = s.panel.areas;
    printHeads(p, areas);
    printSettings(p, areas);
    printOutputsAffected(p, areas);
    printPaMessages(p, areas);
}

} // namespace kvt::report
