#pragma once
// The one folder where the programs keep the customer database, the language and form-state files,
// the marker files, the line trace and the site history.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kvt {

// What the choice is made from; each is absent when not given or empty.
struct DataFolderSources {
    std::optional<std::string> option;      // --data DIR
    std::optional<std::string> kvt16Data;   // $KVT16_DATA
    std::optional<std::string> xdgDataHome; // $XDG_DATA_HOME
    std::optional<std::string> home;        // $HOME
};

// --data, else KVT16_DATA, else $XDG_DATA_HOME/kvt16i, else ~/.local/share/kvt16i. With none of
// them (no home either) the current folder serves, as the programs' own folder once did.
std::filesystem::path chooseDataFolder(const DataFolderSources& sources);

// The sources as this process's environment gives them, with the option's value.
DataFolderSources dataFolderSourcesFromEnvironment(std::optional<std::string> option);

// Removes every "--data DIR" pair from the words and returns the last DIR given. Throws
// std::invalid_argument when "--data" has no value.
std::optional<std::string> takeDataFolderOption(std::vector<std::string>& words);

} // namespace kvt
