/*
 * Edits an output record together with the function settings that the three areas keep for that
 * output. The record's own fields go through the binding table and RecordEditor, while
 * AreaSidePages handles one check list per area, with bindings made for the output on display.
 * Showing and storing both run the base class first and then the area pages, using index() to pick
 * the output. Storing an output therefore also writes to the area records.
 */
#include "editors/OutputEditor.h"

#include "editors/AreaEditor.h"
#include "editors/SharedCaptions.h"
#include "model/AreaRecord.h"
#include "model/OutputRecord.h"

namespace kvt {

namespace output_editor {
namespace {

BindingTable optionBindings()
{
    using namespace OutputRecord;
    // Two control names do not match their fields: "OutputOneShot" edits SinglePulse and
    // "OutputRetrig" edits OneShot. The captions follow the fields.
    return {
        bind::description("OutputDesc", Description, "Description of the Output"),
        bind::number("OutDelay", OnDelay, "999", "On Delay", 0, 999),
        bind::number("OutPulse", PulseTime, "999", "Pulse Time", 0, 999),
        bind::number("OutReset", ResetTime, "999", "Reset Time", 0, 999),
        bind::number("SMsg", StatusMessage, "99", "Status Message", 0, 99),
        bind::check("OutputInvert", Inverted, "Invert"),
        bind::check("OutputFlash", Flash, "Flasher"),
        bind::check("OutputOneShot", SinglePulse, "Single Pulse"),
        bind::check("OutputRetrig", OneShot, "One Shot"),
        bind::check("OutputDTMF", DtmfControl, "Change via DTMF"),
        bind::check("OutputKbd", KeypadControl, "Change via Kbd Digits"),
        bind::check("OutputDFlash", DayZonePulse, "Day Mode uses Pulse Time"),
        bind::check("Hr24Fl", Alarm24Pulse, "24 Hr Alarm uses Pulse Time"),
        bind::check("OutputKbdPan", OnKeypadPanic, "Keypad Panic"),
        bind::check("KbdFire", OnKeypadFire, "Keypad Fire"),
        bind::check("KbdMedi", OnKeypadMedical, "Keypad Medical"),
        bind::check("OutputDuress", OnDuress, "Duress"),
        bind::check("KTamp", OnKeypadTamper, "Keypad Tamper"),
        bind::check("OutputPenPan", OnPendantPanic, "Pendant Panic"),
        bind::check("Hour24", On24HourAlarm, "24 Hour Alarm"),
        bind::check("Fire24", On24HourFire, "24 Hour Fire alarm"),
        bind::check("OutputZTamp", OnZoneTamper, "Zone Tampers"),
        bind::check("OutputPanTamp", OnPanelTamper, "Panel Tamper"),
        bind::check("OutputMains", OnMainsFail, "Mains Fail"),
        bind::check("OutputBatt", OnLowBattery, "Low Battery"),
        bind::check("OutputLineF", OnLineFail, "Line Fail"),
        bind::check("CallFail", OnCallFail, "Call Fail"),
        bind::check("Blink", Blink5s, "Blink every 5 Seconds"),
        bind::check("ChkAct24", SmokeReset, "Intelligent Smoke Reset"),
    };
}

// The output index selects the element of the area's OutputControl field, so the binding cannot be
// a fixed table: the third output, index 2, uses element 2 in each area.
BindingTable areaPageBindings(const std::string& letter, size_t output)
{
    return {bind::checkList(areaChecks(letter), AreaRecord::OutputControl, output)};
}

} // namespace

std::string areaChecks(const std::string& letter) { return "Out" + letter + "Checks"; }

const BindingTable& bindings()
{
    static const BindingTable table = [] {
        // Groups 1 and 2 are the on and off messages; prepare() copies captions for the same two
        // numbers, so both places have to change together.
        BindingTable t = joined({
            optionBindings(),
            bind::pa("OnNumb", OutputRecord::OnMessage, 0, paGroupBoxes(1), paGroupLabel(1)),
            bind::pa("OffNumb", OutputRecord::OffMessage, 0, paGroupBoxes(2), paGroupLabel(2)),
        });
        return t;
    }();
    return table;
}

const RecordEditorSpec& spec()
{
    // These masks have no entry in the binding table and reach the editor only through the spec.
    // Their order follows the two time zone buttons, allowed zones first and automatic zones
    // second.
    static constexpr const FieldDef* kMasks[] = {&OutputRecord::TimeZoneMask, &OutputRecord::AutoTimeZoneMask};
    static const RecordEditorSpec spec{"OUTPUTS",    "OutName",   "LabOut", RecordNumbering::Decimal,
                                       "OutputDesc", &bindings(), kMasks};
    return spec;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        captions.insert(captions.end(), {{"Form", "Output Configuration"},
                                         {"LabOut", "Output"},
                                         {"LabArea", "Area"},
                                         {"BasicPage", "Basic Information"},
                                         {"PaPage", "PA Messages"},
                                         {"AreaPage", "Area Details"},
                                         {"PageA", "A"},
                                         {"PageB", "B"},
                                         {"PageC", "C"},
                                         {"OnMsgGrp", "On Message"},
                                         {"OffMsgGrp", "Off Message"},
                                         {"OutputTZ1Btn", "Time Zones When Allowed"},
                                         {"OutputTZ2Btn", "Automatic Time Zones"}});
        TextPairs hints{{"OutputTZ1Btn", "Time Zones when this Output Can Come On"},
                        {"OutputTZ2Btn", "Time Zone that Turns the Output On"}};
        // Only area A's check list gets its items here; prepare() copies them to B and C. The
        // items come from the areas editor, so both editors label the same function bits alike.
        return buildFormTexts("OUTPUTS", captions, hints, bindings(),
                              {{areaChecks("A") + ".Items", area_editor::outputFunctionItems()}});
    }();
    return form;
}

} // namespace output_editor

// The area pages work on the areas store, not on the outputs store given to the base class, and
// receive the function that makes their bindings for a given output.
OutputEditor::OutputEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : RecordEditor(panel, panel.outputs, view, login, output_editor::spec()),
      areaPages_(panel.areas, "LabArea", output_editor::areaPageBindings)
{
}

void OutputEditor::prepare()
{
    // Copying from the view carries over whatever wording list A has there, so a translation is
    // needed only once. Lists B and C get no items from texts().
    copyItems(view_, output_editor::areaChecks("A"), output_editor::areaChecks("B"));
    copyItems(view_, output_editor::areaChecks("A"), output_editor::areaChecks("C"));
    copyPaGroupCaptions(view_, 1, 2);
}

void OutputEditor::showFields(ConstRecord record)
{
    RecordEditor::showFields(record);
    // The area pages need the output's index because their data is not part of the record passed
    // in.
    areaPages_.show(view_, index());
}

void OutputEditor::storeFields(Record record)
{
    RecordEditor::storeFields(record);
    // This writes into the area records, so the areas editor will show the changed bytes too.
    areaPages_.store(view_, index());
}

} // namespace kvt
