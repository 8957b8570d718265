#pragma once
// The built-in texts of the hub, the picker and every editor window as the windows collect them
// (captions and hints of their named widgets, their hidden labels and lists), for the generator of
// the language files.

#include "locale/FormTexts.h"
#include "ui/TDMod.h"

#include <vector>

namespace kvt::ui {

// One FormTexts per window, in the order "INTERMEDIATE", "TZS", then the editors' sections.
std::vector<FormTexts> editorWindowTexts(TDMod& dataModule);

} // namespace kvt::ui
