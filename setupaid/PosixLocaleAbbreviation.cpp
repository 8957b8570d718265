/*
 * Turns a POSIX locale name into a three-letter language abbreviation by table lookup. The
 * process's own abbreviation comes from the environment: a forced value is returned as it stands,
 * otherwise the first locale variable with a value is looked up, or "C" when there is none. A
 * country missing from the table falls back to its language's entry.
 */
#include "PosixLocaleAbbreviation.h"

#include <cstdlib>
#include <initializer_list>

namespace setupaid {
namespace {

struct LocaleAbbreviation {
    std::string_view locale;  // "ll_CC", or "ll" for the language's usual country
    std::string_view abbreviation;
};

constexpr LocaleAbbreviation Table[] = {
    {"C", "ENU"},     {"POSIX", "ENU"}, {"ar", "ARA"},    {"cs", "CSY"},    {"da", "DAN"},
    {"de", "DEU"},    {"de_AT", "DEA"}, {"de_CH", "DES"}, {"el", "ELL"},    {"en", "ENU"},
    {"en_AU", "ENA"}, {"en_CA", "ENC"}, {"en_GB", "ENG"}, {"en_IE", "ENI"}, {"en_NZ", "ENZ"},
    {"en_ZA", "ENS"}, {"es", "ESN"},    {"es_MX", "ESM"}, {"fi", "FIN"},    {"fr", "FRA"},
    {"fr_BE", "FRB"}, {"fr_CA", "FRC"}, {"fr_CH", "FRS"}, {"he", "HEB"},    {"hu", "HUN"},
    {"it", "ITA"},    {"iw", "HEB"},    {"ja", "JPN"},    {"ko", "KOR"},    {"nb", "NOR"},
    {"nl", "NLD"},    {"nl_BE", "NLB"}, {"no", "NOR"},    {"pl", "PLK"},    {"pt", "PTG"},
    {"pt_BR", "PTB"}, {"ru", "RUS"},    {"sv", "SVE"},    {"tr", "TRK"},    {"zh", "CHS"},
    {"zh_TW", "CHT"},
};

// Matches exactly, case included; an empty view means not found, which the caller tests to decide
// on the fallback.
std::string_view lookUp(std::string_view locale) {
    for (const LocaleAbbreviation& entry : Table) {
        if (entry.locale == locale) {
            return entry.abbreviation;
        }
    }
    return {};
}

const char* firstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, so the next name gets its turn.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return nullptr;
}

}  // namespace

std::string posixLocaleAbbreviation(std::string_view localeName) {
    // "language_COUNTRY.codeset@modifier": the codeset and modifier do not change the language.
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    if (const std::string_view exact = lookUp(name); !exact.empty()) {
        return std::string(exact);
    }
    // "de_LU.UTF-8" is cut to "de_LU", has no entry, and is looked up again as "de", giving DEU.
    return std::string(lookUp(name.substr(0, name.find('_'))));
}

std::string environmentLocaleAbbreviation() {
    if (const char* forced = firstSet({"SETUPAID_LOCALE"})) {
        return forced;
    }
    const char* locale = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    return posixLocaleAbbreviation(locale != nullptr ? locale : "C");
}

}  // namespace setupaid
