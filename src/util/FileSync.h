#pragma once
#include <filesystem>

namespace kvt {

// Asks the operating system to put the file's data on the disk; false when it could not.
bool syncFile(const std::filesystem::path& path);

} // namespace kvt
