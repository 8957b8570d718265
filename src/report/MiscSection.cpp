/*
 * Prints the section of general settings, from the site details through options, numbers and PA
 * messages to the notes. Options and numbers are driven by tables that give each field its
 * captions, so a new setting of either kind needs only a new row. The values come from the single
 * misc record, apart from the site lines and the notes.
 */
#include "model/MiscRecord.h"
#include "report/ReportRows.h"
#include "report/SectionPrinters.h"

namespace kvt::report {
namespace {

constexpr double kValueX = 4.0;
constexpr double kModeX = 4.3;
constexpr double kNotesX = 0.7;
constexpr double kNoNotesX = 1.0;
constexpr size_t kFirstModeItem = 55;
constexpr int kBlankLinesWithoutNotes = 4;

// An option with the captions of its row and of its report values for 0 and 1.
struct OptionRow {
    // Read as a flag; it selects one of the two value captions below.
    const FieldDef* field;
    size_t caption;
    size_t whenClear;
    size_t whenSet;
};

// Some value captions serve several rows: 11 and 12 both sirens, and 21 is the clear value of one
// installer option and the set value of another. Changing such a text changes every row that uses
// it.
const OptionRow kOptionRows[] = {
    {&MiscRecord::MainsIgnore, 7, 8, 9},
    {&MiscRecord::Output1Siren, 10, 11, 12},
    {&MiscRecord::Output2Siren, 13, 11, 12},
    {&MiscRecord::LedsOffIdle, 14, 15, 16},
    {&MiscRecord::TampersIgnoredInExit, 17, 18, 19},
    {&MiscRecord::InstallerDirectAccess, 20, 21, 22},
    {&MiscRecord::InstallerLockout, 23, 24, 21},
    {&MiscRecord::AreaCShared, 25, 26, 27},
    {&MiscRecord::TamperEol, 28, 29, 30},
    {&MiscRecord::KeyswitchTamperEol, 31, 29, 30},
    {&MiscRecord::Keyswitch1Edge, 32, 33, 34},
    {&MiscRecord::Keyswitch2Edge, 35, 33, 34},
    {&MiscRecord::RemoteOutputs, 36, 24, 37},
};

struct NumberRow {
    const FieldDef* field;
    size_t caption;
};

const NumberRow kNumberRows[] = {
    {&MiscRecord::ZoneScanCount, 48},
    {&MiscRecord::DuressDigit, 49},
    {&MiscRecord::RadioSupervisoryPeriod, 50},
    {&MiscRecord::ZoneActivationTimeout, 51},
};

void valueLine(OurPrin& p, size_t item, std::string_view value, double labelX = kLabelX)
{
    p.Caption(item, labelX);
    p.TextLine(value, kValueX);
}

void printSiteLines(OurPrin& p, const ReportSnapshot& s)
{
    valueLine(p, 2, s.site.phone);
    valueLine(p, 3, s.savedAs);
    // Tells only whether a code is set: 0 prints caption 5, anything else caption 6. The code
    // itself stays off the paper.
    valueLine(p, 4, p.caption(s.site.securityCode != 0 ? 6 : 5));
}

void printPaMessages(OurPrin& p, ConstRecord r)
{
    p.CaptionLine(39, kLabelX);
    // Each message takes two units of the field's width. Their captions run from 40, and 48
    // already belongs to kNumberRows, so there is room for eight.
    for (size_t k = 0; k < MiscRecord::PaMessages.width / 2; ++k) {
        const PaMessage message = r.pa(MiscRecord::PaMessages, k);
        p.Caption(40 + k, kSubLabelX);
        p.Text(std::to_string(message.number), kValueX);
        // The mode is left out for message 0 and for a mode outside the known range, which would
        // otherwise pick a caption past the mode texts. Mode 2 prints caption 57.
        if (message.number != 0 && message.mode < kPaModeCount)
            p.Caption(kFirstModeItem + message.mode, kModeX);
        // Ends the line here because Text() leaves the position where it was, with or without a
        // mode beside the number.
        p.NewLines(1);
    }
}

void printNotes(OurPrin& p, const std::vector<std::string>& notes)
{
    p.CaptionLine(52, kLabelX);
    p.NewLines(1);
    if (notes.empty()) {
        // With no notes, a gap and caption 53 take their place, and the loop below has nothing to
        // print.
        p.NewLines(kBlankLinesWithoutNotes);
        p.CaptionLine(53, kNoNotesX);
    }
    for (const std::string& line : notes)
        p.TextLine(line, kNotesX);
}

} // namespace

void printMisc(OurPrin& p, const ReportSnapshot& s)
{
    const ConstRecord r = s.panel.misc.record(0);
    printSiteLines(p, s);
    // For MainsIgnore, a set flag prints caption 9 and a clear one caption 8, beside the label
    // from caption 7.
    for (const OptionRow& o : kOptionRows)
        valueLine(p, o.caption, p.caption(r.flag(*o.field) ? o.whenSet : o.whenClear));
    for (const NumberRow& n : kNumberRows)
        valueLine(p, n.caption, std::to_string(r.number(*n.field)));
    printPaMessages(p, r);
    printNotes(p, s.panel.misc.notes());
}

} // namespace kvt::report
