#pragma once
// The built-in texts of the event viewer ("EVENTS"), for the generated English language file.

#include "locale/FormTexts.h"
#include "ui/TDMod.h"

#include <vector>

namespace kvt::ui {

// Needs a QApplication: the viewer is built (not shown) over an empty buffer to collect its texts.
std::vector<FormTexts> eventsUiFormTexts(TDMod& dataModule);

} // namespace kvt::ui
