#pragma once
// The data module: what every window shares for the program's life. The data folder, the active
// language file (`IStore`, "kvt16.ini") that each form restores its texts from and writes them back
// to, the form state file (`Xstore`, "KVT16X.XXX") with window positions and remembered folders,
// the installed languages and the current one, and the shared message table.

#include "locale/FormTexts.h"
#include "locale/IniDocument.h"
#include "locale/LanguageCatalogue.h"
#include "util/VersionInformation.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

class QWidget;

namespace kvt::ui {

class TDMod {
public:
    static constexpr const char* kFormStateFile = "KVT16X.XXX";

    // `shippedFolder` holds the language files that come with the program; those missing from the
    // data folder are copied in.
    TDMod(std::filesystem::path dataFolder, std::filesystem::path shippedFolder, VersionInformation version);

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const VersionInformation& version() const { return version_; }

    // ---- languages ----
    // Lists the data folder's language files (the Languages menu) and selects the start-up choice
    // by the locale. Returns the main window's title.
    std::string chooseStartupLanguage(const std::string& localeName, const std::string& baseTitle);
    // Makes `languageId` current: copies its file over the active language file. Returns the title.
    std::string selectLanguage(int languageId, const std::string& baseTitle);
    const LanguageCatalogue& languages() const { return catalogue_; }
    int languageId() const { return languageId_; }

    // ---- texts ----
    void restoreTexts(FormTexts& texts) const { texts.restoreFrom(active_); }
    // Writes the form's texts into the active language file and saves it; a file that cannot be
    // written keeps the texts in memory (the forms go on with them).
    void writeBackTexts(const FormTexts& texts);
    const FormTexts& messageTable() const { return messageTable_; }

    // ---- form state ----
    void restoreGeometry(QWidget& window, const std::string& section) const;
    void saveGeometry(const QWidget& window, const std::string& section);
    std::optional<std::string> formState(const std::string& section, const std::string& key) const;
    void setFormState(const std::string& section, const std::string& key, const std::string& value);

private:
    void copyShippedLanguages(const std::filesystem::path& shippedFolder) const;
    void loadActiveLanguage();
    void restoreMessageTable();
    void saveFormState();

    std::filesystem::path dataFolder_;
    VersionInformation version_;
    LanguageCatalogue catalogue_;
    int languageId_ = kDefaultLanguageId;
    IniDocument active_;
    // The language files read for the Languages menu, by name in lower case, until one is chosen.
    std::map<std::string, IniDocument> readLanguageFiles_;
    IniDocument formState_;
    FormTexts messageTable_;
};

} // namespace kvt::ui
