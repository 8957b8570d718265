#pragma once
// The built-in texts of the monitors' windows ("REALTIME", "KBD MON"), for the generated English
// language file.

#include "locale/FormTexts.h"
#include "ui/TDMod.h"

#include <vector>

namespace kvt::ui {

// Needs a QApplication: the windows are built (not shown, not fed) to collect their texts.
std::vector<FormTexts> monitorUiFormTexts(TDMod& dataModule);

} // namespace kvt::ui
