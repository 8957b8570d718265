#pragma once
// The installed languages and the choice among them: the Languages menu is built from the language
// files of the data folder, a language is chosen at start-up by the computer's locale, and selecting
// one names the file to copy over the active language file and the main window's title.

#include "locale/IniDocument.h"

#include <optional>
#include <string>
#include <vector>

namespace kvt {

// The language used when no installed language is chosen: English (United Kingdom).
inline constexpr int kDefaultLanguageId = 2057;
inline constexpr const char* kDefaultLanguageFile = "ENG.INI";
inline constexpr const char* kActiveLanguageFile = "kvt16.ini";

struct LanguageItem {
    std::string caption; // the file's Long name
    int languageId = 0;  // its LCID, the item's tag
    std::string name;    // its Short code followed by the item's running number
};

// One "*.INI" file of the folder, in the order the listing gives.
struct LanguageFileEntry {
    std::string fileName;
    IniDocument document;
};

struct LanguageSelection {
    std::string fileName; // the file to copy over the active language file
    std::string title;    // the main window's title
    int languageId = kDefaultLanguageId;
};

class LanguageCatalogue {
public:
    // Lists every language file (LANGUAGE section with a non-zero LCID) but the active copy. A Short
    // code that does not make a valid component name stops the listing at that file: the items so
    // far stay, `setupError()` says why and no language is chosen at start-up.
    static LanguageCatalogue build(const std::vector<LanguageFileEntry>& files);

    const std::vector<LanguageItem>& items() const { return items_; }
    const std::optional<std::string>& setupError() const { return setupError_; }

    // The language identifier chosen at start-up: the first item whose name begins with the locale's
    // three-letter abbreviation (letter case ignored), else the system's default identifier. Nothing
    // when the listing was stopped by an error.
    std::optional<int> startupChoice(const std::string& localeAbbreviation, int systemLanguageId) const;

    // The file, title and identifier for language `languageId`; English when no item has it.
    LanguageSelection select(int languageId, const std::string& baseTitle) const;

private:
    std::vector<LanguageItem> items_;
    std::optional<std::string> setupError_;
};

// Letters, digits and underscores, not beginning with a digit.
bool isComponentName(const std::string& name);

} // namespace kvt
