#pragma once
// The built-in texts of the site history window ("HISTORY"), for the generated English language file.

#include "locale/FormTexts.h"
#include "ui/TDMod.h"

namespace kvt::ui {

// Needs a QApplication: the window is built (not shown) over an empty history in a scratch folder.
FormTexts historyWindowTexts(TDMod& dataModule);

} // namespace kvt::ui
