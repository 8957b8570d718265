/*
 * Describes the phone number and scenario forms as data: a binding table that ties controls to
 * record fields, a spec that names the form's key controls, and the form's texts. The two editor
 * classes hand their record store and spec to RecordEditor and override nothing, so a new field
 * normally needs only a new binding. The number form adds one check of its own, for the dial
 * string.
 */
#include "editors/NumberEditor.h"

#include "editors/DialStringCheck.h"
#include "model/NumberRecord.h"
#include "model/SceneRecord.h"

namespace kvt {

namespace number_editor {

const BindingTable& bindings()
{
    using namespace NumberRecord;
    // Static because spec() keeps the address of this table; a local table would leave that
    // pointer dangling.
    static const BindingTable table{
        bind::description("NumbDesc", Description, "Description of the Number"),
        bind::text("Number", Number, entry::upper(16), "The Number [0-9WT,]"),
        bind::radio("NumbMode", Mode, "Mode",
                    {"None", "Contact ID", "Domestic", "Pager", "Voice", "4+2 A-10", "4+2 B-10", "4+2 C-10", "4+2 D-10",
                     "4+2 A-20", "4+2 B-20", "4+2 C-20", "4+2 D-20", "4+2 DTMF"}),
        bind::check("NumbProg", MonitorCall, "Call Progress", "Use the Call Progress Options"),
        bind::check("NumbBlind", BlindDial, "Dial Blind"),
        bind::check("CIDGrps", CidGroups, "Use CID Groups"),
        bind::check("NumbRest", SendRestores, "Send Restores"),
        bind::check("NumbTest", AllowTest, "Send Test Calls"),
        bind::check("ChkPrefix", UsePrefix, "Use Dialing Prefix"),
        bind::check("cbKissoff", IgnoreKissoff, "Ignore Domestic Kissoff"),
    };
    return table;
}

const RecordEditorSpec& spec()
{
    // The description control named here must be the one bound in bindings(), and "EntLab" must
    // have a caption in texts().
    static const RecordEditorSpec spec{"NUMBERS",  "NumbName", "EntLab", RecordNumbering::Decimal,
                                       "NumbDesc", &bindings()};
    return spec;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        // The shared button captions come first and the form's own are appended to them.
        captions.insert(captions.end(), {{"Form", "Phone Number Configuration"},
                                         {"EntLab", "Entry No"},
                                         {"NumberLab", "Number"},
                                         {"btnHelp", "?"},
                                         {"spare", "spare"}});
        // The mode choice is bound without a hint, so its hint is supplied here.
        return buildFormTexts("NUMBERS", captions, {{"NumbMode", "Mode for the Number"}}, bindings());
    }();
    return form;
}

} // namespace number_editor

namespace scene_editor {

const BindingTable& bindings()
{
    using namespace SceneRecord;
    // The retries pattern has three places, but the limit is 255, the most that one byte can hold.
    static const BindingTable table{
        bind::description("ScenDesc", Description, "Description of the Scene"),
        bind::text("Scene", Instructions, entry::digits("9", 16), "The Scene"),
        bind::number("Trys", Retries, "999", "Re-tries", 0, 255),
    };
    return table;
}

const RecordEditorSpec& spec()
{
    static const RecordEditorSpec spec{"SCENES",   "ScenName", "LabScn", RecordNumbering::Decimal,
                                       "ScenDesc", &bindings()};
    return spec;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        captions.insert(captions.end(), {{"Form", "Scenarios"}, {"LabScn", "Scene"}, {"SceneLab", "Scenario"}});
        return buildFormTexts("SCENES", captions, {}, bindings());
    }();
    return form;
}

} // namespace scene_editor

NumberEditor::NumberEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : RecordEditor(panel, panel.numbers, view, login, number_editor::spec())
{
}

// Reads the control and not the record, so the entry is checked as typed, before it is stored.
std::optional<std::string> NumberEditor::NumberUserValidation() const { return checkDialString(view_.text("Number")); }

SceneEditor::SceneEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : RecordEditor(panel, panel.scenes, view, login, scene_editor::spec())
{
}

} // namespace kvt
