#pragma once
// `TKbdsConf`: the eight keypads, and from the keypads' side the area masks of keypads whose
// Arm and Stay keys are active (only the displayed keypad's bit is touched).

#include "editors/AreaSidePages.h"
#include "editors/FormTextBuilder.h"
#include "editors/RecordEditor.h"

namespace kvt {

namespace keypad_editor {
std::string armBox(const std::string& letter);  // "ChkArmA"
std::string stayBox(const std::string& letter); // "ChkStyA"
const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
} // namespace keypad_editor

class KeypadEditor : public RecordEditor {
public:
    KeypadEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);

protected:
    void prepare() override;
    void showFields(ConstRecord record) override;
    void storeFields(Record record) override;

private:
    AreaSidePages areaPages_;
};

} // namespace kvt
