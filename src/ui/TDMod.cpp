/*
 * Keeps the program's language files and form state in one data folder and the active language in
 * memory. Choosing a language copies its file over the active one and renews the message table,
 * which is passed on to the message boxes. Forms then read their texts from the active document
 * and write them back into it. File failures are mostly swallowed, so that the program still runs
 * from a folder it cannot write.
 */
#include "ui/TDMod.h"

#include "locale/LocaleTable.h"
#include "locale/MessageTable.h"
#include "ui/MessageBoxes.h"
#include "util/FileIo.h"
#include "util/UniqueFileBeside.h"

#include <QWidget>

#include <cctype>
#include <strings.h>
#include <system_error>

namespace kvt::ui {
namespace {

namespace fs = std::filesystem;

bool isLanguageFileName(const fs::path& path) { return ::strcasecmp(path.extension().c_str(), ".ini") == 0; }

// The folder's file of that name in any letter case (language files are named in upper case,
// but a copy may arrive in lower case).
std::optional<fs::path> findCaseBlind(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (::strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0)
            return entry.path();
    }
    return std::nullopt;
}

std::string toText(int value) { return std::to_string(value); }

std::string caseFolded(std::string name)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII letters.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool isActiveFile(const std::string& name) { return ::strcasecmp(name.c_str(), kActiveLanguageFile) == 0; }

} // namespace

TDMod::TDMod(fs::path dataFolder, fs::path shippedFolder, VersionInformation version)
    : dataFolder_(std::move(dataFolder)), version_(std::move(version)), messageTable_(messageTableTexts())
{
    std::error_code ec;
    fs::create_directories(dataFolder_, ec);
    // Shipped files must arrive before the active language is loaded, because the active file may
    // be among them on a first run.
    copyShippedLanguages(shippedFolder);
    formState_ = IniDocument::load(dataFolder_ / kFormStateFile);
    loadActiveLanguage();
}

void TDMod::copyShippedLanguages(const fs::path& shippedFolder) const
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(shippedFolder, ec)) {
        // A file already in the data folder wins whatever its letter case, so texts written back
        // to it survive the next start.
        if (!isLanguageFileName(entry.path()) || findCaseBlind(dataFolder_, entry.path().filename().string()))
            continue;
        std::error_code copyError;
        fs::copy_file(entry.path(), dataFolder_ / entry.path().filename(), copyError);
    }
}

std::string TDMod::chooseStartupLanguage(const std::string& localeName, const std::string& baseTitle)
{
    std::vector<LanguageFileEntry> files;
    std::error_code ec;
    // With an error code the iterator of an unreadable folder equals the end, so the loop is
    // skipped rather than throwing.
    for (const auto& entry : fs::directory_iterator(dataFolder_, ec)) {
        if (!entry.is_regular_file(ec) || !isLanguageFileName(entry.path()))
            continue;
        const std::string name = entry.path().filename().string();
        // Each file is read once a run: the active one was read when the program started, and the
        // one chosen becomes the active one without being read again.
        files.push_back({name, isActiveFile(name) ? std::move(active_) : IniDocument::load(entry.path())});
    }
    catalogue_ = LanguageCatalogue::build(files);
    readLanguageFiles_.clear();
    // The scan moved the active document into the list; it has to come back here, or the texts in
    // use would be gone if no language is chosen below. The others wait under case-folded names
    // for selectLanguage.
    for (LanguageFileEntry& file : files) {
        if (isActiveFile(file.fileName))
            active_ = std::move(file.document);
        else
            readLanguageFiles_.emplace(caseFolded(file.fileName), std::move(file.document));
    }
    const LocaleLanguage locale = localeLanguage(localeName);
    const auto choice = catalogue_.startupChoice(locale.abbreviation, locale.languageId);
    // Without a match the active language and the title stay as they are.
    if (!choice)
        return baseTitle;
    return selectLanguage(*choice, baseTitle);
}

std::string TDMod::selectLanguage(int languageId, const std::string& baseTitle)
{
    const LanguageSelection selection = catalogue_.select(languageId, baseTitle);
    languageId_ = selection.languageId;
    bool copied = false;
    if (const auto source = findCaseBlind(dataFolder_, selection.fileName)) {
        // Copied whole over the active file; a missing file leaves the active one as it was.
        try {
            // The copy goes to a temporary file first and is then renamed over the active one, so
            // a copy that fails halfway does not damage the active file.
            UniqueFileBeside temporary(dataFolder_ / kActiveLanguageFile, "tmp");
            std::error_code ec;
            if (fs::copy_file(*source, temporary.path(), fs::copy_options::overwrite_existing, ec)) {
                // The copy can take over the mode of a read-only source, so owner write is added
                // to keep the active file writable.
                fs::permissions(temporary.path(), fs::perms::owner_write, fs::perm_options::add, ec);
                fs::rename(temporary.path(), dataFolder_ / kActiveLanguageFile, ec);
                // The rename resets the error code, so a failed permission change alone does not
                // count as a failed copy.
                copied = !ec;
                if (copied)
                    temporary.release();
            }
        } catch (const FileError&) {
            // A read-only data folder: the active file stays as it was.
        }
    }
    // Extracting takes the document out of the map, so it serves once: selecting the same language
    // again reads the active file from disk. The same happens when the copy failed, which keeps
    // memory in step with the file actually there.
    auto read = readLanguageFiles_.extract(caseFolded(selection.fileName));
    if (copied && !read.empty()) {
        active_ = std::move(read.mapped());
        restoreMessageTable();
    } else {
        loadActiveLanguage();
    }
    return selection.title;
}

void TDMod::loadActiveLanguage()
{
    active_ = IniDocument::load(dataFolder_ / kActiveLanguageFile);
    restoreMessageTable();
}

void TDMod::restoreMessageTable()
{
    // Starting again from the built-in table keeps messages of the previous language from
    // lingering where the new file has none.
    messageTable_ = messageTableTexts();
    messageTable_.restoreFrom(active_);
    MessageBoxes::setMessageTable(messageTable_);
}

void TDMod::writeBackTexts(const FormTexts& texts)
{
    texts.writeTo(active_);
    // A complete language file gains nothing from a form's texts: it is not written again.
    if (!active_.modified())
        return;
    try {
        active_.save(dataFolder_ / kActiveLanguageFile);
        // Reached only when the save succeeded; after a failure the document still counts as
        // modified and the next write-back tries again.
        active_.markSaved();
    } catch (const std::exception&) {
        // A read-only data folder: the texts stay in memory for this run.
    }
}

void TDMod::restoreGeometry(QWidget& window, const std::string& section) const
{
    const auto left = formState_.number(section, "Left");
    const auto top = formState_.number(section, "Top");
    const auto width = formState_.number(section, "Width");
    const auto height = formState_.number(section, "Height");
    // The four values apply together or not at all. Left and top may be negative, as on a screen
    // left of the main one, but a size must be positive.
    if (left && top && width && height && *width > 0 && *height > 0)
        window.setGeometry(static_cast<int>(*left), static_cast<int>(*top), static_cast<int>(*width),
                           static_cast<int>(*height));
    const long state = formState_.number(section, "State").value_or(0);
    // Only maximized is brought back; a window saved as minimized (1) opens in its normal state.
    if (state == 2)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void TDMod::saveGeometry(const QWidget& window, const std::string& section)
{
    // For a maximized window the normal geometry is the one it returns to. One of 800 by 600 that
    // is maximized stores 800, 600 and state 2, so restoring it keeps the smaller size available.
    const QRect frame = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    formState_.setValue(section, "Left", toText(frame.x()));
    formState_.setValue(section, "Top", toText(frame.y()));
    formState_.setValue(section, "Width", toText(frame.width()));
    formState_.setValue(section, "Height", toText(frame.height()));
    const int state = window.isMaximized() ? 2 : window.isMinimized() ? 1 : 0;
    formState_.setValue(section, "State", toText(state));
    saveFormState();
}

std::optional<std::string> TDMod::formState(const std::string& section, const std::string& key) const
{
    return formState_.value(section, key);
}

void TDMod::setFormState(const std::string& section, const std::string& key, const std::string& value)
{
    // The value changes in memory first, so it holds for this run even if the file cannot be
    // written.
    formState_.setValue(section, key, value);
    saveFormState();
}

void TDMod::saveFormState()
{
    try {
        formState_.save(dataFolder_ / kFormStateFile);
    } catch (const std::exception&) {
        // Positions are a comfort: a folder that cannot be written loses them, nothing else.
    }
}

} // namespace kvt::ui
