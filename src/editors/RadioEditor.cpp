/*
 * Describes the radio detector and pendant forms as binding tables, specs and texts, and adds to
 * both a read-only line with the learnt code. LearntCodeEditor holds what the two share: it lets
 * RecordEditor show the bound fields and then builds the code line from two more fields of the
 * same record. The derived classes only choose the store, the spec, the two fields and the name of
 * the caption that introduces the code.
 */
#include "editors/RadioEditor.h"

#include "editors/LearntCodeLabel.h"
#include "model/PendantRecord.h"
#include "model/RadioRecord.h"

#include <utility>

namespace kvt {

namespace radio_editor {

const BindingTable& bindings()
{
    // Captions and stored codes pair up by position, and the codes have gaps: the seventh choice
    // stores 6 but the eighth stores 11. A new choice needs an entry at the same place in both
    // lists.
    static const BindingTable table{
        bind::description("RadioDesc", RadioRecord::Description, "Description of the Detector"),
        bind::codedRadio("OptsGrp", RadioRecord::RadioType, "Options",
                         {"None", "Crow with Battery Mon.", "Crow Reed", "Crow Merlin PIR", "Supervised Crow",
                          "New Crow Device", "New Crow Unsupervised", "Ness Battery Low", "Ness Reed Switch",
                          "Cougar PIR", "Visonic 12 Bit PIR", "PowerMax", "Supervised Pwr Max"},
                         {0, 1, 2, 3, 4, 5, 6, 11, 12, 21, 31, 32, 33}),
    };
    return table;
}

const RecordEditorSpec& spec()
{
    static const RecordEditorSpec spec{"RADIO",     "RadioName", "LabChan", RecordNumbering::Decimal,
                                       "RadioDesc", &bindings()};
    return spec;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        captions.insert(
            captions.end(),
            {{"Form", "Radio Detectors"}, {"LabChan", "Channel"}, {"LabCode", "Radio Code"}, {"LabVac", "Vacant"}});
        // "CodeMsg" gets only a hint here, because its caption depends on the record and is set in
        // showFields().
        return buildFormTexts("RADIO", captions, {{"CodeMsg", "The Code etc as Recorded in the Panel"}}, bindings());
    }();
    return form;
}

} // namespace radio_editor

namespace pendant_editor {

const BindingTable& bindings()
{
    using namespace PendantRecord;
    // The pieces are joined because maskBoxes supplies a group of bindings for one mask field. The
    // type codes are separate from the detectors' codes: 21 is the third choice here and the tenth
    // in the detector table, so the two lists cannot be shared.
    static const BindingTable table = joined({
        {
            bind::description("PendDesc", Description, "Description of the Pendant"),
            bind::codedRadio("GrpMode", PendantType, "Mode", {"None", "Crow", "Ness", "Visonic"}, {0, 1, 21, 31}),
            bind::check("InA", AreaA, "Area A", "Pendant can Operate On Partition A"),
            bind::check("InB", AreaB, "Area B", "Pendant can Operate On Partition B"),
            bind::check("InC", AreaC, "Area C", "Pendant can Operate On Partition C"),
            bind::check("Set", CanArm, "Set", "Pendant can be Used to Set (Arm)"),
            bind::check("Unset", CanDisarm, "Unset", "Pendant can Unset (Disarm)"),
            bind::check("MonOn", CanEnterStay, "Stay On"),
            bind::check("MonOff", CanLeaveStay, "Stay Off"),
            bind::check("Dissd", DisarmInAlarm, "When Disabled"),
            bind::check("CtrlOn", ControlOn, "Control On"),
            bind::check("CtrlOff", ControlOff, "Control Off"),
            bind::check("OutsOn", OutputsOn, "Outputs On"),
            bind::check("OutsOff", OutputsOff, "Outputs Off"),
            bind::check("ImmPan", ImmediatePanic, "Immediate Panic", "Pendant Panic Activates Immediately"),
            bind::check("DlyPan", DelayedPanic, "Delayed Panic", "Pendant Panic Must be Active for 3 Seconds"),
        },
        bind::maskBoxes("Out", OutputMask, {}, "Outputs Controlled by the Pendant"),
        {
            bind::hexNumber("PenArm", FourTwoArm, "KK", "Arming"),
            bind::hexNumber("PenDis", FourTwoDisarm, "KK", "Disarming"),
        },
    });
    return table;
}

const RecordEditorSpec& spec()
{
    // The address of the static table is kept here, so bindings() must go on returning the same
    // object.
    static const RecordEditorSpec spec{"PENDANTS", "PendName", "LabPen", RecordNumbering::Decimal,
                                       "PendDesc", &bindings()};
    return spec;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        // "LabCod" and "LabVac" are read back by showFields() to build the code line; renaming
        // either one here would break that lookup.
        captions.insert(captions.end(), {{"Form", "Radio Pendants"},
                                         {"LabPen", "Pendant"},
                                         {"LabCod", "Pendant Code"},
                                         {"LabVac", "Vacant"},
                                         {"OutsLab", "Outputs"},
                                         {"FourTwoGrp", "4+2 Codes"}});
        return buildFormTexts("PENDANTS", captions, {}, bindings());
    }();
    return form;
}

} // namespace pendant_editor

// codeWord is the name of a caption and not its text. The text is looked up when a record is
// shown, so the line follows the language of the view.
LearntCodeEditor::LearntCodeEditor(PanelDefinition& panel, RecordStore& store, EditorView& view,
                                   const OperatorLogin& login, const RecordEditorSpec& spec, const FieldDef& code,
                                   const FieldDef& flags, std::string codeWord)
    : RecordEditor(panel, store, view, login, spec), code_(code), flags_(flags), codeWord_(std::move(codeWord))
{
}

void LearntCodeEditor::showFields(ConstRecord record)
{
    // The base class fills the bound controls first. The code and flags are in neither binding
    // table, so the bindings give no way to edit them and this line only displays them.
    RecordEditor::showFields(record);
    // The flags are cut to one byte because the label prints them as two digits. A code of 12 34
    // 56 78 9A with flags 5 reads "Radio Code 123456789A 05".
    view_.setCaption("CodeMsg", learntCodeLabel(view_.caption(codeWord_), view_.caption("LabVac"), record.raw(code_),
                                                static_cast<uint8_t>(record.number(flags_))));
}

// The detector form calls its caption "LabCode" and the pendant form "LabCod", which is why the
// name is a parameter.
RadioEditor::RadioEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : LearntCodeEditor(panel, panel.radios, view, login, radio_editor::spec(), RadioRecord::RadioCode,
                       RadioRecord::Flags, "LabCode")
{
}

PendantEditor::PendantEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : LearntCodeEditor(panel, panel.pendants, view, login, pendant_editor::spec(), PendantRecord::PendantCode,
                       PendantRecord::Flags, "LabCod")
{
}

} // namespace kvt
