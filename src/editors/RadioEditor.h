#pragma once
// `TRadioForm` (16 radio devices) and `TPendForm` (20 pendants). Their learnt codes are shown,
// never changed; a device type outside the type table shows and stores as "None".

#include "editors/FormTextBuilder.h"
#include "editors/RecordEditor.h"

namespace kvt {

namespace radio_editor {
const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
} // namespace radio_editor

namespace pendant_editor {
const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
} // namespace pendant_editor

// The code label of both editors ("CodeMsg"), from the record's code and flag fields.
class LearntCodeEditor : public RecordEditor {
public:
    LearntCodeEditor(PanelDefinition& panel, RecordStore& store, EditorView& view, const OperatorLogin& login,
                     const RecordEditorSpec& spec, const FieldDef& code, const FieldDef& flags, std::string codeWord);

protected:
    void showFields(ConstRecord record) override;

private:
    const FieldDef& code_;
    const FieldDef& flags_;
    std::string codeWord_;
};

class RadioEditor : public LearntCodeEditor {
public:
    RadioEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);
};

class PendantEditor : public LearntCodeEditor {
public:
    PendantEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);
};

} // namespace kvt
