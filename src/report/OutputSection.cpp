/*
 * Prints the outputs section as a table with one column per output and one captioned row per
 * setting. All outputs form a single group, and the row helpers turn a record index into the text
 * of one cell. The values come from the snapshot's output records, except for the area block,
 * which is gathered from the area records. Item numbers are positions in the output caption list,
 * so a change of position there has to be matched here.
 */
#include "model/AreaRecord.h"
#include "model/OutputRecord.h"
#include "report/ReportValues.h"
#include "report/SectionPrinters.h"
#include "report/StoreColumns.h"

namespace kvt::report {
namespace {

using namespace OutputRecord;

constexpr size_t kFirstOptionItem = 14;
// Flag f of the area block takes caption 38 + f, directly after the 24 option captions (14 + 24 =
// 38).
constexpr size_t kFirstAreaFlagItem = 38;

// Option rows, captions 14 to 37 in order.
constexpr const FieldDef* kOptions[] = {
    &Inverted,       &Flash,          &SinglePulse,   &OneShot,      &DtmfControl,     &KeypadControl,
    &DayZonePulse,   &Alarm24Pulse,   &OnKeypadPanic, &OnKeypadFire, &OnKeypadMedical, &OnDuress,
    &OnKeypadTamper, &OnPendantPanic, &On24HourAlarm, &On24HourFire, &OnZoneTamper,    &OnPanelTamper,
    &OnMainsFail,    &OnLowBattery,   &OnLineFail,    &OnCallFail,   &Blink5s,         &SmokeReset,
};

void printSettings(OurPrin& p, const Output_Class& outputs, Group g)
{
    row(p, 2, kLabelX, kEightColumns, g, recordNumber);
    row(p, 3, kLabelX, kEightColumns, g, decimalOf(outputs, OnDelay));
    row(p, 4, kLabelX, kEightColumns, g, decimalOf(outputs, PulseTime));
    row(p, 5, kLabelX, kEightColumns, g, decimalOf(outputs, ResetTime));
    row(p, 6, kLabelX, kEightColumns, g, maskOf(outputs, TimeZoneMask));
    row(p, 7, kLabelX, kEightColumns, g, maskOf(outputs, AutoTimeZoneMask));
    row(p, 8, kLabelX, kEightColumns, g,
        [&](size_t i) { return messagePair(outputs.record(i).number(StatusMessage), " _"); });
    markRows(p, kFirstOptionItem, kOptions, kLabelX, kEightColumns, g, outputs);
}

// How the areas drive each output: the letters of the areas that set each flag of its group.
void printAreaInformation(OurPrin& p, const Partn_Class& areas, Group g)
{
    p.CaptionLine(9, kLabelX);
    for (size_t flag = 0; flag < kOutputControlFlags; ++flag)
        row(p, kFirstAreaFlagItem + flag, kSubLabelX, kEightColumns, g, [&](size_t output) {
            // The area records hold the flags per output, so this turns the relation round: for
            // one flag and one output it collects the areas that set it. No area at all gives an
            // underscore instead of an empty cell.
            std::array<bool, kAreaCount> set{};
            for (size_t a = 0; a < kAreaCount; ++a)
                set[a] = areas.record(a).outputControl(AreaRecord::OutputControl, output, flag);
            const std::string letters = areaLetters(set);
            return letters.empty() ? std::string("_") : letters;
        });
}

// Prints the message numbers, then their modes under caption 13, which both messages share;
// message number 0 leaves the mode cell blank.
void printMessageRows(OurPrin& p, const Output_Class& outputs, Group g, size_t item, const FieldDef& message)
{
    row(p, item, kSubLabelX, kEightColumns, g,
        [&](size_t i) { return std::to_string(outputs.record(i).pa(message).number); });
    row(p, 13, kSubSubLabelX, kEightColumns, g, [&](size_t i) {
        const PaMessage m = outputs.record(i).pa(message);
        return m.number != 0 ? std::string(shortMode(m.mode)) : std::string();
    });
}

} // namespace

void printOutputs(OurPrin& p, const ReportSnapshot& s)
{
    const Output_Class& outputs = s.panel.outputs;
    forEachGroup(p, kCount, kCount, [&](Group g) {
        recordHeads(p, g, textOf(outputs, Description));
        printSettings(p, outputs, g);
        printAreaInformation(p, s.panel.areas, g);
        p.CaptionLine(10, kLabelX);
        printMessageRows(p, outputs, g, 11, OnMessage);
        printMessageRows(p, outputs, g, 12, OffMessage);
    });
}

} // namespace kvt::report
