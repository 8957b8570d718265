/*
 * Turns parsed language files into menu items and picks among them. build lists the files in the
 * order given; startupChoice yields a language identifier, and select turns an identifier into a
 * file name and title. Both searches take the first match, so the listing order decides between
 * duplicates.
 */
#include "locale/LanguageCatalogue.h"

#include <cctype>
#include <strings.h>

namespace kvt {
namespace {

constexpr const char* kLanguageSection = "LANGUAGE";
constexpr size_t kCodeLength = 3;

// Text shorter than length is taken whole. The unsigned char cast is needed because tolower is
// undefined for negative char values.
std::string lowerPrefix(const std::string& text, size_t length)
{
    std::string prefix = text.substr(0, length);
    for (char& c : prefix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return prefix;
}

bool isActiveCopy(const std::string& fileName) { return ::strcasecmp(fileName.c_str(), kActiveLanguageFile) == 0; }

} // namespace

bool isComponentName(const std::string& name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

LanguageCatalogue LanguageCatalogue::build(const std::vector<LanguageFileEntry>& files)
{
    LanguageCatalogue catalogue;
    for (const LanguageFileEntry& file : files) {
        if (isActiveCopy(file.fileName))
            continue;
        // A file whose LCID is missing, not a number or zero is skipped without an error.
        const long id = file.document.number(kLanguageSection, "LCID").value_or(0);
        if (id == 0)
            continue;
        LanguageItem item;
        item.caption = file.document.value(kLanguageSection, "Long").value_or("");
        item.languageId = static_cast<int>(id);
        // The suffix is the number of items listed so far, so skipped files use up none: "DEU" as
        // the third item becomes "DEU2". It also keeps files with the same Short code apart.
        item.name =
            file.document.value(kLanguageSection, "Short").value_or("") + std::to_string(catalogue.items_.size());
        // An empty Short code fails here as well, since the name is then only a number such as
        // "0".
        if (!isComponentName(item.name)) {
            catalogue.setupError_ = "\"" + item.name + "\" is not a valid component name (" + file.fileName + ")";
            break;
        }
        catalogue.items_.push_back(std::move(item));
    }
    return catalogue;
}

std::optional<int> LanguageCatalogue::startupChoice(const std::string& localeAbbreviation, int systemLanguageId) const
{
    if (setupError_)
        return std::nullopt;
    const std::string wanted = lowerPrefix(localeAbbreviation, kCodeLength);
    for (const LanguageItem& item : items_) {
        if (lowerPrefix(item.name, kCodeLength) == wanted)
            return item.languageId;
    }
    // No item need have this identifier; select then falls back to English.
    return systemLanguageId;
}

LanguageSelection LanguageCatalogue::select(int languageId, const std::string& baseTitle) const
{
    for (const LanguageItem& item : items_) {
        // The file name comes from the item's first three characters, not from the listed file:
        // "DEU2" gives "DEU.INI".
        if (item.languageId == languageId)
            return {item.name.substr(0, kCodeLength) + ".INI", baseTitle + " [" + item.caption + "]", languageId};
    }
    return {kDefaultLanguageFile, baseTitle, kDefaultLanguageId};
}

} // namespace kvt
