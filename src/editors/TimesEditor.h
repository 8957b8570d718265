#pragma once
// `TTimesForm`: the time settings of the zone, area, output, dialler and miscellaneous records
// on one page. Its Default restores those time fields only.

#include "editors/ControlBinding.h"
#include "editors/FormEditor.h"
#include "editors/FormTextBuilder.h"

#include <string>
#include <vector>

namespace kvt {

namespace times_editor {
// A control bound to a field of one record of one store.
struct TimesBinding {
    std::string_view storeName;
    size_t record;
    ControlBinding binding;
};
const std::vector<TimesBinding>& bindings();
const FormTexts& texts(); // section "TIMES"
} // namespace times_editor

class TimesEditor : public FormEditor {
public:
    using FormEditor::FormEditor;

    // Every time the resident window is shown: the unit label copied to the other groups.
    void FormShow();

protected:
    void fill() override;
    void store() override;
    void restoreDefaults() override;
};

} // namespace kvt
