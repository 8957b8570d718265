#pragma once
// The built-in texts of the report's forms, for the generated English language file: the print
// selection dialog ("PRINT SEL") and the print form's caption lists ("PRINTING").

#include "locale/FormTexts.h"
#include "ui/TDMod.h"

#include <vector>

namespace kvt::ui {

// Needs a QApplication: the dialog is built (not shown) to collect its texts.
std::vector<FormTexts> reportUiFormTexts(TDMod& dataModule);

} // namespace kvt::ui
