/*
 * Sets up the keypad editor, whose window edits two kinds of record at once. The keypad's own
 * settings go through the static table in bindings(), while the arm and stay boxes on the area
 * pages are bits in the area records, one bit for each keypad. Showing and storing therefore take
 * two steps, first the keypad record and then the area pages, both for the keypad that index()
 * gives. The texts hold captions for page A only, and prepare() copies them to pages B and C.
 */
#include "editors/KeypadEditor.h"

#include "editors/SharedCaptions.h"
#include "model/AreaRecord.h"
#include "model/KeypadRecord.h"

namespace kvt {

namespace keypad_editor {
namespace {

// The keypad's index is the bit number: for index 2, "ChkArmB" stands for bit 2 of the area's
// ArmKeyKeypads. As the rows change with the keypad, this table is built on each call instead of
// being kept static like bindings().
BindingTable areaPageBindings(const std::string& letter, size_t keypad)
{
    return {bind::maskBit(armBox(letter), AreaRecord::ArmKeyKeypads, keypad, "Arm key active during exit delay"),
            bind::maskBit(stayBox(letter), AreaRecord::StayKeyKeypads, keypad, "Stay key active throughout stay mode")};
}

} // namespace

// These names must agree with the window's controls; the rows, the texts and prepare() all get
// them from here.
std::string armBox(const std::string& letter) { return "ChkArm" + letter; }
std::string stayBox(const std::string& letter) { return "ChkSty" + letter; }

const BindingTable& bindings()
{
    using namespace KeypadRecord;
    // Control names must be unique, as texts are keyed by them, but captions may repeat: "Panic"
    // names both the key (KbdKPan) and its beep (KbdPan). "KbdDesc" is also named in spec() as the
    // description control, so rename it in both places.
    static const BindingTable table{
        bind::description("KbdDesc", Description, "Keypad Description"),
        bind::check("KbdPartnA", AreaA, "In Area A"),
        bind::check("KbdPartnB", AreaB, "In Area B"),
        bind::check("KbdPartnC", AreaC, "In Area C"),
        bind::check("KbdSet", ArmDisarm, "Arm"),
        bind::check("KbdMon", StayUnstay, "Mon/Stay"),
        bind::check("KbdCtrl", OperateControl, "Control"),
        bind::check("KbdExcl", BypassZones, "Bypass"),
        bind::check("KbdKPan", PanicKey, "Panic"),
        bind::check("KbdDelPan", DelayedPanicKey, "Delayed Panic"),
        bind::check("Kbd13", Keys13Panic, "1 _ 3 Combo"),
        bind::check("Kbd46", Keys46Fire, "4 _ 6 Combo"),
        bind::check("Kbd79", Keys79Medical, "7 _ 9 Combo"),
        bind::check("AlmSet", BeepArmedAlarm, "Alarm when Set"),
        bind::check("AlmMon", BeepStayAlarm, "Alarm in Stay"),
        bind::check("Alm24Hr", Beep24Hour, "24 Hour Alarm"),
        bind::check("DayMode", BeepDayZones, "Day Mode"),
        bind::check("AExit", BeepArmedExit, "Arm Exit Delay"),
        bind::check("SExit", BeepStayExit, "Stay Exit Delay"),
        bind::check("Entry", BeepEntry, "Entry Delay"),
        bind::check("SwtchBeep", BeepZoneFault, "Zone Fault"),
        bind::check("KbdKBeep", BeepKeypadTamper, "Keypad Tamper"),
        bind::check("KbdZTamp", BeepZoneTamper, "Zone Tamper"),
        bind::check("KbdSTamp", BeepPanelTamper, "System Tamper"),
        bind::check("PenPan", BeepPendantPanic, "Pendant Panic"),
        bind::check("KbdPan", Beep13Panic, "Panic"),
        bind::check("KbdFire", Beep46Fire, "Fire"),
        bind::check("KbdMedi", Beep79Medical, "Medical"),
        bind::check("KbdFlt", BeepLineFail, "Phone Line Faults"),
        bind::check("KbdLeds", LedsOffArmed, "LED's off when Passive"),
    };
    return table;
}

const RecordEditorSpec& spec()
{
    // Keeps a pointer to the table, which is sound because bindings() returns a static that
    // outlives every editor.
    static const RecordEditorSpec spec{"KEYPAD", "KbdName", "KeyLab", RecordNumbering::Decimal, "KbdDesc", &bindings()};
    return spec;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        // "KeyLab" is the word label named in spec(), and "AreaLab" the one handed to the area
        // pages in the constructor; changing either key means changing it there too.
        captions.insert(captions.end(), {{"Form", "Keypad Configuration"},
                                         {"KeyLab", "Keypad"},
                                         {"AreaLab", "Area"},
                                         {"BasicPage", "Basic Information"},
                                         {"AreaPage", "Area Details"},
                                         {"PageA", "&A"},
                                         {"PageB", "&B"},
                                         {"PageC", "&C"},
                                         {"KeysGrp", "Keys Enabled"},
                                         {"BeepsGrp", "Audible Beeps"}});
        // Keypad 0 is an arbitrary choice here: texts are built from control names, captions,
        // hints and items, and the bit number plays no part.
        BindingTable withPageA = joined({bindings(), areaPageBindings("A", 0)});
        return buildFormTexts("KEYPAD", captions, {}, withPageA);
    }();
    return form;
}

} // namespace keypad_editor

// The area pages receive the function areaPageBindings, not a finished table, because the rows
// depend on which keypad is shown.
KeypadEditor::KeypadEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : RecordEditor(panel, panel.keypads, view, login, keypad_editor::spec()),
      areaPages_(panel.areas, "AreaLab", keypad_editor::areaPageBindings)
{
}

void KeypadEditor::prepare()
{
    // Page A has to be the source, since it is the only page whose box captions are in texts().
    // Copying from the view also carries over whatever wording the view holds for page A.
    for (const char* letter : {"B", "C"}) {
        copyCaption(view_, keypad_editor::armBox("A"), keypad_editor::armBox(letter));
        copyCaption(view_, keypad_editor::stayBox("A"), keypad_editor::stayBox(letter));
    }
}

// The record passed in covers the keypad's own fields only; the area pages find their values in
// the panel's areas, using the keypad's index to pick the bit.
void KeypadEditor::showFields(ConstRecord record)
{
    RecordEditor::showFields(record);
    areaPages_.show(view_, index());
}

// Storing a keypad also writes to the area records. index() must still be the keypad on screen at
// this point, or the arm and stay boxes would be stored in another keypad's bits.
void KeypadEditor::storeFields(Record record)
{
    RecordEditor::storeFields(record);
    areaPages_.store(view_, index());
}

} // namespace kvt
