/*
 * Maps a locale name to a language abbreviation and identifier through a fixed table. The name is
 * cut at its encoding or modifier and its hyphens become underscores; then the full name is looked
 * up, and after it the language alone.
 */
#include "locale/LocaleTable.h"

#include <array>
#include <string>

namespace kvt {
namespace {

struct Row {
    std::string_view locale; // language, or language_COUNTRY
    LocaleLanguage language;
};

// The language alone comes after its countries; its row is the main country's.
constexpr std::array kRows{
    Row{"en_US", {"ENU", 1033}}, Row{"en_AU", {"ENA", 3081}}, Row{"en_CA", {"ENC", 4105}}, Row{"en_NZ", {"ENZ", 5129}},
    Row{"en_IE", {"ENI", 6153}}, Row{"en_ZA", {"ENS", 7177}}, Row{"en", {"ENG", 2057}},    Row{"de_AT", {"DEA", 3079}},
    Row{"de_CH", {"DES", 2055}}, Row{"de", {"DEU", 1031}},    Row{"fr_BE", {"FRB", 2060}}, Row{"fr_CA", {"FRC", 3084}},
    Row{"fr_CH", {"FRS", 4108}}, Row{"fr", {"FRA", 1036}},    Row{"nl_BE", {"NLB", 2067}}, Row{"nl", {"NLD", 1043}},
    Row{"it", {"ITA", 1040}},    Row{"es", {"ESN", 3082}},    Row{"pt_BR", {"PTB", 1046}}, Row{"pt", {"PTG", 2070}},
    Row{"el", {"ELL", 1032}},    Row{"he", {"HEB", 1037}},    Row{"sv", {"SVE", 1053}},    Row{"da", {"DAN", 1030}},
    Row{"nb", {"NOR", 1044}},    Row{"fi", {"FIN", 1035}},    Row{"pl", {"PLK", 1045}},    Row{"cs", {"CSY", 1029}},
    Row{"hu", {"HUN", 1038}},    Row{"tr", {"TRK", 1055}},    Row{"ru", {"RUS", 1049}},    Row{"ar", {"ARA", 1025}},
};

} // namespace

// Letter case counts in the lookup, so "EN_us" matches no row and ends at the fallback. The
// abbreviation returned points to a string literal and stays valid.
LocaleLanguage localeLanguage(std::string_view localeName)
{
    // "de_DE.UTF-8@euro" -> "de_DE"; "de-DE" as QLocale may write it.
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    std::string name(localeName);
    for (char& c : name) {
        if (c == '-')
            c = '_';
    }
    // A view into name, which must outlive it; without an underscore it covers the whole name.
    const std::string_view language = std::string_view(name).substr(0, name.find('_'));
    // The full name goes first so that a country's own row wins: "en_US" gives 1033 here, while
    // "en_GB" has no row and gets 2057 from "en" in the second pass.
    for (const Row& row : kRows) {
        if (row.locale == name)
            return row.language;
    }
    for (const Row& row : kRows) {
        if (row.locale == language)
            return row.language;
    }
    // Names such as "C" and an empty name end here too.
    return {"ENG", 2057};
}

} // namespace kvt
