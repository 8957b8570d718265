#pragma once
// The built-in texts of the hub, the picker and every editor, for the language file generator
// and for windows that look their texts up by section.

#include "editors/FormTextBuilder.h"

#include <vector>

namespace kvt {

namespace editor_hub {
const FormTexts& texts(); // section "INTERMEDIATE"
} // namespace editor_hub

// All sixteen sections: "INTERMEDIATE", "TZS", then the editors.
std::vector<const FormTexts*> allEditorTexts();

} // namespace kvt
