#pragma once
// The name of the local socket by which a second start of the desktop program on a data folder
// reaches the program already running on it: one name per folder, however the folder was written
// ("data", "./data/", "/home/tech/data"), short enough for any platform's socket names, and
// holding no character of the path itself.

#include <filesystem>
#include <string>

namespace kvt {

std::string instanceChannelName(const std::filesystem::path& dataFolder);

} // namespace kvt
