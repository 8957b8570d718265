#pragma once
// The names and texts around the Load and Save dialogs of configuration files.

#include "database/FileLst.h"

#include <filesystem>
#include <string>

namespace kvt {

inline constexpr const char* kConfigFileExtension = "C16";

// "Configurations(*.C16)|*.C16": the folder name of `FileLst`, the pattern in brackets, a bar and
// the pattern.
std::string configFileFilter(const FileDialogList& fileLst = FileLst());

// The name Save proposes: the site name; while that is the untitled name, the location when it is
// not empty, else the untitled name.
std::string proposedConfigName(const std::string& siteName, const std::string& location,
                               const std::string& untitled = "Untitled");

// The status text after a save: the file's name, a blank and "Saved".
std::string savedStatus(const std::filesystem::path& file, const std::string& saved = "Saved");

} // namespace kvt
