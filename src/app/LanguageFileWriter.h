#pragma once
// The English language file, ENG.INI: every built-in text of every window, in the language file's
// form, collected from the windows themselves so that the file cannot drift from them.

#include "locale/FormTexts.h"
#include "ui/TDMod.h"

#include <string>
#include <vector>

namespace kvt::app {

// Builds each window offscreen-ready and collects its texts (their language files' sections).
std::vector<FormTexts> allWindowTexts(ui::TDMod& dataModule);
// Writes ENG.INI's LANGUAGE section and every window's section; false when the file cannot be written.
bool writeLanguageFile(const std::string& path);

} // namespace kvt::app
