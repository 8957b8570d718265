#pragma once
// The folders the main window remembers for the Load and Save dialogs of configuration and event
// files (`LastConfigFolder`, `LastEventsFolder`). Until first set each holds its initial text,
// and the dialogs start in a subfolder of the program's folder, which is created when missing.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kvt {

// The subfolder could not be created: "Cannot Create Directory Config".
class FolderCreationError : public std::runtime_error {
public:
    explicit FolderCreationError(const std::string& subfolder)
        : std::runtime_error("Cannot Create Directory " + subfolder)
    {
    }
};

struct RememberedFolder {
    std::string initialText; // what the field holds until a folder is chosen
    std::string subfolder;   // the program folder's subfolder used until then
    std::string text;        // the remembered folder, or initialText

    static RememberedFolder configFolder() { return {"LastConfigFolder", "Config", "LastConfigFolder"}; }
    static RememberedFolder eventsFolder() { return {"LastEventsFolder", "Events", "LastEventsFolder"}; }

    bool isSet() const { return text != initialText; }
    // After a Load or Save: the chosen file's folder.
    void remember(const std::filesystem::path& chosenFile) { text = chosenFile.parent_path().string(); }
};

struct InitialFolder {
    std::filesystem::path folder;
    // The dialog's proposed file name goes when the folder differs from where it last started.
    bool clearProposedName = false;
};

// The folder a Load or Save dialog starts in. `previous` is where the dialog started last time
// (empty the first time). Throws FolderCreationError when the subfolder is missing and cannot be
// created.
InitialFolder chooseInitialFolder(const RememberedFolder& remembered, const std::filesystem::path& programFolder,
                                  const std::filesystem::path& previous = {});

} // namespace kvt
