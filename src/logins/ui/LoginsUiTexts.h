#pragma once
// The built-in texts of this library's dialogs, for the generated English language file.

#include "locale/FormTexts.h"
#include "ui/TDMod.h"

#include <vector>

namespace kvt::ui {

// Needs a QApplication: the dialogs are built (not shown) to collect their texts.
std::vector<FormTexts> loginsUiFormTexts(TDMod& dataModule);

} // namespace kvt::ui
