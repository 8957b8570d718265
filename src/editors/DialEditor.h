#pragma once
// `TDialForm`: the one dialler record.

#include "editors/ControlBinding.h"
#include "editors/FormEditor.h"
#include "editors/FormTextBuilder.h"

#include <optional>
#include <string>

namespace kvt {

namespace dial_editor {
const BindingTable& bindings();
const FormTexts& texts(); // section "DIAL"
} // namespace dial_editor

class DialEditor : public FormEditor {
public:
    using FormEditor::FormEditor;

    // Leaving the prefix field: the message to show when the prefix is refused.
    std::optional<std::string> NumberUserValidation() const;

protected:
    void fill() override;
    void store() override;
    void restoreDefaults() override;
};

} // namespace kvt
