#pragma once
// The computer's locale as the language files name languages: a three-letter abbreviation (ENG,
// ENU, DEU, HEB, ELL, ...) and a Windows language identifier.

#include <string_view>

namespace kvt {

struct LocaleLanguage {
    const char* abbreviation; // "ENG"
    int languageId;           // 2057
};

// From a locale name such as "en_GB", "de_DE.UTF-8" or "he". A language without its country takes
// the language's main country; an unknown language gives English (United Kingdom).
LocaleLanguage localeLanguage(std::string_view localeName);

} // namespace kvt
