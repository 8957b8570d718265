/*
 * Describes the area form as tables that tie control names to AreaRecord fields, and adds the few
 * steps the tables cannot express. bindings() joins the tables once; spec() passes them to
 * RecordEditor, and texts() draws on the same tables for the form's texts. The editor itself
 * copies translated captions to the repeated groups in prepare() and labels the output pages from
 * the panel's output records in showFields(). Control names are the link between tables, texts and
 * view, so a renamed control must change everywhere it is used.
 */
#include "editors/AreaEditor.h"

#include "editors/SharedCaptions.h"
#include "model/AreaRecord.h"
#include "model/OutputRecord.h"

#include <utility>

namespace kvt {

namespace area_editor {
namespace {

// One index g selects the number box, the caption and the PaMessages element, so both arrays must
// keep the same order. prepare() writes the count out as 6, so a new group has to be added there
// too.
constexpr size_t kPaGroups = 6;
constexpr const char* kPaNumbers[kPaGroups] = {"EntNumb", "ExtNumb", "ArmNumb", "MonNumb", "DisNumb", "OtlNumb"};
constexpr const char* kPaGroupCaptions[kPaGroups] = {"Entry Period", "Exit Period", "Armed",
                                                     "Stay",         "Disarmed",    "Door Open Too Long"};

// Most rows give a control name, a field and a caption; the number rows end with the lowest and
// highest value, so AScene takes 0 to 4. A doubled ampersand in a caption shows as one, because a
// single one marks a shortcut key.
BindingTable optionBindings()
{
    using namespace AreaRecord;
    return {
        bind::number("VMsg", StatusMessage, "99", "Message Number for Start of Status Reports", 0, 99),
        bind::check("ChkSeal", ArmOnlySealed, "Arm only when All Sealed"),
        bind::check("ArmB4", ArmKeyFirst, "Arm Key Before Code"),
        bind::check("MonB4", StayKeyFirst, "Stay Key Before Code"),
        bind::check("ReqdArm", CodeToArm, "Code Required to Arm"),
        bind::check("ReqdCtrl", CodeToControl, "Code Required for Control"),
        bind::check("CtrlTog", ControlToggles, "Control Toggles"),
        bind::check("CtrlMom", ControlMomentary, "Momentary Control"),
        bind::check("CtrlDis", ControlDisablesDay, "Control Disables Day Mode"),
        bind::check("KeyEnabl", UseKeyswitch, "Use Keyswitch"),
        bind::check("SecKey", UseSecondKeyswitch, "Use the Second Keyswitch"),
        bind::check("KeyArms", KeyswitchArms, "Keyswitch Arms"),
        bind::check("ChirpSet", ChirpPendantArm, "Pendant Chirps when Arm/Disarm"),
        bind::check("ChirpMon", ChirpPendantStay, "Pendant Chirps for Stay Mode"),
        bind::check("TwoSet", PulseOnArm, "Two Sec Pulse when Arming"),
        bind::check("TwoUnset", PulseOnDisarm, "Two Sec Pulse when Disarming"),
        bind::check("AccAll", AccessModeAlways, "Access Mode when Armed"),
        bind::check("SetTZ", ArmAtZoneEnd, "Arm when T/Z Ends"),
        bind::check("UnsetTZ", DisarmAtZoneStart, "Disarm at Start of T/Z"),
        bind::check("NoMonEx", NoExitDelayStay, "No Exit Delay for Stay Mode"),
        bind::check("NoArmEx", NoExitDelayArm, "No Exit Delay when Armed"),
        bind::check("NoMonEn", NoEntryDelayStay, "No Entry Delay for Stay Mode"),
        bind::check("NoArmEn", NoEntryDelayArm, "No Entry Delay when Armed"),
        bind::check("ChkStayDel", SpecialStayEntry, "Use Special Entry Delay in Stay Mode"),
        bind::check("ChkStyRep", ReportStayAlarms, "Report Alarms and Bypass in Stay Mode"),
        bind::number("PartnExit", ExitDelay, "999", "Exit Delay", 0, 999),
        bind::number("PartnTrig", TwoTriggerTime, "999", "Two Trigger", 0, 999),
        bind::number("PartnOTL", OtlTime, "999", "Open Too Long", 0, 999),
        bind::number("PartnKbd", DayZoneKeypadTime, "999", "Day-Zone (Chime) Beep", 0, 999),
        bind::number("PartnOut", DayZoneOutputTime, "999", "Day-Zone (Chime) Output", 0, 999),
        bind::number("StayDel", StayEntryDelay, "999", "Stay mode Entry Delay", 0, 999),
        bind::check("ASet", NotifyArmDisarm, "Notify Arming && Disarming"),
        bind::check("AMoni", NotifyStayChange, "Notify Change of  Stay Mode"),
        bind::check("AActiSet", NotifyDisarmAfterAlarm, "Notify Disarm After Activation"),
        bind::check("AMoniSet", NotifyDisarmAfterStayAlarm, "Notify Leaving Stay Mode After Activation"),
        bind::check("AWait", NotifyArmAfterExit, "Notify Arm After Exit Delay"),
        bind::check("ChkRD", NotifyRestoresAtDisarm, "Notify Restores at Disarm"),
        bind::number("AScene", CallScenario, "9", "Scene", 0, 4),
        bind::number("ADTMF", DtmfAccessCode, "9999", "DTMF Control Code", 0, 9999),
        bind::hexNumber("AAcnt", AccountCode, "KKKK", "Account Code"),
    };
}

// Builds one check list per output. Controls count from 1 and record elements from 0, so output 3
// joins "Out3Checks" to OutputControl element 2.
BindingTable matrixBindings()
{
    BindingTable table;
    for (size_t output = 1; output <= kOutputControlGroups; ++output)
        table.push_back(bind::checkList(outputChecks(output), AreaRecord::OutputControl, output - 1));
    // Only the first list carries captions here; prepare() copies them to the others, so they are
    // translated once. front() needs at least one output group.
    table.front().items = outputFunctionItems();
    return table;
}

// Group 1 uses "EntNumb" with PaMessages element 0, and group 6 uses "OtlNumb" with element 5.
// Each call yields several bindings, which are moved into one flat table.
BindingTable paBindings()
{
    BindingTable table;
    for (size_t g = 0; g < kPaGroups; ++g) {
        const int group = static_cast<int>(g) + 1;
        for (ControlBinding& b :
             bind::pa(kPaNumbers[g], AreaRecord::PaMessages, g, paGroupBoxes(group), paGroupLabel(group)))
            table.push_back(std::move(b));
    }
    return table;
}

} // namespace

// The matrix table and prepare() both build the name here, so they cannot drift apart; output 2
// gives "Out2Checks".
std::string outputChecks(size_t output) { return "Out" + std::to_string(output) + "Checks"; }
std::string outputPageLabel(size_t output) { return "OutLab" + std::to_string(output); }

// The captions carry no key, so position alone tells the 14 functions apart. Rewording one is
// harmless to the rest, but inserting or reordering shifts those after it.
const std::vector<std::string>& outputFunctionItems()
{
    static const std::vector<std::string> items{
        "Alarm when Armed", "Alarm in Stay Mode", "Pendant Chirps",   "Zones Sealed",  "Pulse at Arming or Disarming",
        "Day Mode",         "Any Bypass",         "Auto Bypass",      "Entry Beeps",   "Exit Beeps",
        "Control",          "Follow Arm",         "Follow Stay Mode", "Follow Disarm",
    };
    return items;
}

// Built on first use and kept for the whole run, because spec() hands out its address.
const BindingTable& bindings()
{
    static const BindingTable table = joined({
        {bind::description("PartnDetail", AreaRecord::Description, "Description of the Partition")},
        optionBindings(),
        matrixBindings(),
        bind::maskBoxes("KA", AreaRecord::ArmKeyKeypads),
        bind::maskBoxes("KS", AreaRecord::StayKeyKeypads),
        paBindings(),
    });
    return table;
}

const RecordEditorSpec& spec()
{
    // The time zone mask appears in none of the tables above, so it is named to the record editor
    // separately. The array is static because the spec that refers to it outlives this call.
    static constexpr const FieldDef* kMasks[] = {&AreaRecord::TimeZoneMask};
    static const RecordEditorSpec spec{"AREAS",       "PartnName", "LabArea", RecordNumbering::AreaLetter,
                                       "PartnDetail", &bindings(), kMasks};
    return spec;
}

// Lists by hand the captions of the form, its pages, group boxes and other parts that have no
// binding, then passes them on with the bindings. The lambda runs once, on the first call.
const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        captions.insert(captions.end(), {{"Form", "Area Configuration"},
                                         {"LabArea", "Area"},
                                         {"LabOut", "Output"},
                                         {"BasicPage", "Basic Information"},
                                         {"TimesPage", "Times && Time Zones"},
                                         {"OutputsPage", "Outputs"},
                                         {"KeypadsPage", "Keypads"},
                                         {"PaPage", "PA Messages"},
                                         {"DialPage", "Dialler"},
                                         {"TZBtn", "Time Zone to Arm or Disarm"},
                                         {"ArmKeyGrp", "Arm key active during exit delay"},
                                         {"StayKeyGrp", "Stay key active throughout stay mode"}});
        // Group boxes are numbered from 1, so index 5 becomes "PaGrp6" with "Door Open Too Long".
        for (size_t g = 0; g < kPaGroups; ++g)
            captions.emplace_back("PaGrp" + std::to_string(g + 1), kPaGroupCaptions[g]);
        return buildFormTexts("AREAS", captions, {}, bindings());
    }();
    return form;
}

} // namespace area_editor

// The editor works on the panel's own areas, and the spec is a static object, so it stays valid
// for as long as any editor needs it.
AreaEditor::AreaEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : RecordEditor(panel, panel.areas, view, login, area_editor::spec())
{
}

// Starts at output 2 because list 1 is the source. The view must already hold the translated texts
// when this runs, or the copies would carry the untranslated ones.
void AreaEditor::prepare()
{
    // Only the first list and the first message group are translated.
    for (size_t output = 2; output <= kOutputControlGroups; ++output)
        copyItems(view_, area_editor::outputChecks(1), area_editor::outputChecks(output));
    copyPaGroupCaptions(view_, 1, 6);
}

// The page labels come from the output records, not from the area shown, so no binding can fill
// them and they are set here after the base class has done the bound fields.
void AreaEditor::showFields(ConstRecord record)
{
    RecordEditor::showFields(record);
    // Read from the view rather than from the table, so the label uses the word as currently
    // translated.
    const std::string word = view_.caption("LabOut");
    for (size_t output = 1; output <= kOutputControlGroups; ++output) {
        // Page 1 reads output record 0. as_const selects the read-only access, since the outputs
        // are only looked at here.
        std::string description = std::as_const(panel_.outputs).record(output - 1).text(OutputRecord::Description);
        view_.setCaption(area_editor::outputPageLabel(output), describedOr(description, word, std::to_string(output)));
    }
}

} // namespace kvt
