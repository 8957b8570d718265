/*
 * Edits the single miscellaneous record through a table of control bindings, and the site notes
 * through a memo outside that table. fill() shows the record and remembers the notes text it put
 * in the memo; store() writes both back and compares the memo with that remembered text to decide
 * whether to report a site change. fill() therefore has to run before store() for the comparison
 * to mean anything. The eight message groups come from one array that yields their bindings as
 * well as their captions.
 */
#include "editors/MiscEditor.h"

#include "editors/FieldBinding.h"
#include "editors/SharedCaptions.h"
#include "model/MiscRecord.h"

#include <utility>

namespace kvt {

namespace misc_editor {
namespace {

// Message groups 3 to 10 in record order; group 3's captions are the translated ones.
constexpr int kFirstPaGroup = 3;
// The position in this array is also the index into the record's PaMessages field, so reordering
// the entries would attach controls to other messages.
constexpr std::pair<const char*, const char*> kPaGroups[] = {
    {"MainsNumb", "Mains / Fuse Fail"},
    {"BattNumb", "Low Battery"},
    {"TampNumb", "Panel Tamper"},
    {"ZTampNumb", "Zone Tampers"},
    {"PenPanNumb", "Pendant Panic"},
    {"PanNumb", "Panic"},
    {"FireNumb", "Fire"},
    {"MediNumb", "Medical"},
};
// With eight entries this is 3 + 8 - 1 = 10.
constexpr int kLastPaGroup = kFirstPaGroup + static_cast<int>(std::size(kPaGroups)) - 1;

BindingTable optionFields()
{
    using namespace MiscRecord;
    const std::vector<std::string> normalIgnore{"Normal", "Ignore"};
    const std::vector<std::string> normalSiren{"Normal", "Siren"};
    const std::vector<std::string> allowedLocked{"Allowed", "Locked Out"};
    const std::vector<std::string> termination{"2k2 Resistor", "N/C Contacts"};
    const std::vector<std::string> toggleLatched{"Toggle", "Latched"};
    // In Windows captions a doubled ampersand displays as one, hence the spelling of the Area C
    // choice.
    return {
        bind::flagRadio("MainsIg", MainsIgnore, "Mains Fail", normalIgnore, 1),
        bind::flagRadio("Out1Grp", Output1Siren, "Output 1", normalSiren, 1),
        bind::flagRadio("Out2Grp", Output2Siren, "Output 2", normalSiren, 1),
        bind::flagRadio("Leds", LedsOffIdle, "Keypad LEDs", {"Always On", "Off when idle"}, 1),
        bind::flagRadio("TampGrp", TampersIgnoredInExit, "Tampers in Exit Delay", normalIgnore, 1),
        bind::flagRadio("InstAcx", InstallerDirectAccess, "Direct Installer Access", allowedLocked, 0),
        bind::flagRadio("LockGrp", InstallerLockout, "Installer Access", allowedLocked, 1),
        bind::flagRadio("ShareGrp", AreaCShared, "Area C", {"Common with A && B", "Unique"}, 0),
        bind::flagRadio("EOLGrp", TamperEol, "Tamper End of Line", termination, 0),
        bind::flagRadio("KEOLGrp", KeyswitchTamperEol, "Keyswitch End of Line", termination, 0),
        bind::flagRadio("Key1Grp", Keyswitch1Edge, "Key Switch 1", toggleLatched, 0),
        bind::flagRadio("Key2Grp", Keyswitch2Edge, "Key Switch 2", toggleLatched, 0),
        bind::flagRadio("GrpOUpd", RemoteOutputs, "Remote Outputs", {"Not Used", "Enabled"}, 1),
        bind::number("ZScan", ZoneScanCount, "99", "Zone Sensitivity", 0, 31),
        bind::number("Duress", DuressDigit, "9", "Duress Code", 0, 9),
        bind::number("SupVal", RadioSupervisoryPeriod, "999", "Supervisory Radio Timeout", 0, 255),
        bind::number("SwVal", ZoneActivationTimeout, "999", "Zone Activity Timeout", 0, 255),
    };
}

BindingTable paFields()
{
    BindingTable table;
    for (size_t g = 0; g < std::size(kPaGroups); ++g) {
        const int group = kFirstPaGroup + static_cast<int>(g);
        // bind::pa yields several bindings for one message; the loop takes them by non-const
        // reference so that they can be moved into the flat table.
        for (ControlBinding& b :
             bind::pa(kPaGroups[g].first, MiscRecord::PaMessages, g, paGroupBoxes(group), paGroupLabel(group)))
            table.push_back(std::move(b));
    }
    return table;
}

} // namespace

const BindingTable& bindings()
{
    static const BindingTable table = joined({optionFields(), paFields()});
    return table;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions{{"Form", "Miscellaneous"},
                           {"DoneBtn", "OK"},
                           {"DefaultBtn", "Default"},
                           {"CancelBtn", "Cancel"},
                           {"BasicPage", "Basic Parameters"},
                           {"PaPage", "PA Messages"},
                           {"NotesPage", "Notes"}};
        // The first entry becomes "PaGrp3", in step with the group numbers that paFields() uses.
        for (size_t g = 0; g < std::size(kPaGroups); ++g)
            captions.emplace_back("PaGrp" + std::to_string(kFirstPaGroup + static_cast<int>(g)), kPaGroups[g].second);
        return buildFormTexts("MISC", captions, {{std::string(kMemo), "You can write a book here..."}}, bindings());
    }();
    return form;
}

} // namespace misc_editor

std::string notesText(const std::vector<std::string>& lines)
{
    std::string text;
    // The line feed goes in front of each line but the first, so the text has no trailing one. An
    // empty list and a list holding one empty line both give empty text.
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : "\n") + lines[i];
    return text;
}

std::vector<std::string> notesLines(std::string_view text)
{
    std::vector<std::string> lines;
    // A final line feed ends the last line and does not start another: "a\n" gives one line, while
    // "a\n\n" gives "a" and an empty line.
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Accepts carriage return plus line feed as well, so the carriage return does not end up
        // in the stored note.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        // Without a line feed, substr has already taken the whole rest, and end + 1 would wrap
        // round to 0 and loop for ever.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

MiscEditor::MiscEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login,
                       std::function<void()> markSiteModified)
    : FormEditor(panel, view, login), markSiteModified_(std::move(markSiteModified))
{
}

void MiscEditor::prepare() { copyPaGroupCaptions(view_, misc_editor::kFirstPaGroup, misc_editor::kLastPaGroup); }

void MiscEditor::fill()
{
    // as_const selects the read-only record access, since showing the values must not need a
    // writable record.
    showFields(view_, misc_editor::bindings(), std::as_const(panel_.misc).record(0));
    loadedNotes_ = notesText(panel_.misc.notes());
    view_.setText(misc_editor::kMemo, loadedNotes_);
}

void MiscEditor::store()
{
    storeFields(view_, misc_editor::bindings(), panel_.misc.record(0));
    const std::string memo = view_.text(misc_editor::kMemo);
    // The notes are written back even when unchanged; only the modified mark depends on the
    // comparison below.
    panel_.misc.notes() = notesLines(memo);
    // An empty callback is allowed and simply means that no one is told.
    if (memo != loadedNotes_ && markSiteModified_)
        markSiteModified_();
}

void MiscEditor::restoreDefaults() { panel_.misc.RestoreRecordDefault(0); }

} // namespace kvt
