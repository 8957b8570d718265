#pragma once
// A text that moved from one section of the language files to another. Files written before the
// move hold it in the old place only; the text is found there until the file has it where it now
// belongs (write-back puts it there).

#include "locale/FormTexts.h"

#include <functional>
#include <string>
#include <string_view>

namespace kvt {

struct TextPlace {
    std::string section; // "MAIN FORM"
    std::string key;     // "Dialer.Caption"
};

// `restore` fills a form's texts from the active language file (as TDMod::restoreTexts does).
// The text at `place`, else the one at `oldPlace`, else `builtIn`.
std::string movedText(const std::function<void(FormTexts&)>& restore, const TextPlace& place, const TextPlace& oldPlace,
                      std::string_view builtIn);

} // namespace kvt
