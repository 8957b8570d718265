#pragma once
// `TNumbForm` (6 phone numbers) and `TScenForm` (4 scenarios).

#include "editors/FormTextBuilder.h"
#include "editors/RecordEditor.h"

#include <optional>
#include <string>

namespace kvt {

namespace number_editor {
const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
} // namespace number_editor

namespace scene_editor {
const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
} // namespace scene_editor

class NumberEditor : public RecordEditor {
public:
    NumberEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);
    // Leaving the number field: the message to show when the number is refused.
    std::optional<std::string> NumberUserValidation() const;
};

class SceneEditor : public RecordEditor {
public:
    SceneEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);
};

} // namespace kvt
