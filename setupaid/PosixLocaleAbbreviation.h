#pragma once

#include <string>
#include <string_view>

namespace setupaid {

// The three-letter abbreviated language name Windows gives a locale (ENG for English as in
// Britain, ENU for English as in the United States, DEU, HEB, ELL, ...), for a POSIX locale
// name such as "en_GB.UTF-8" or "de_DE@euro". Empty for a language the table does not know.
std::string posixLocaleAbbreviation(std::string_view localeName);

// The abbreviation for this process: SETUPAID_LOCALE when set (the abbreviation itself),
// otherwise the locale named by LC_ALL, LC_MESSAGES or LANG, the first one set.
std::string environmentLocaleAbbreviation();

}  // namespace setupaid
