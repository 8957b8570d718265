#pragma once

#include <string>

namespace setupaid {

// Paths are kept as the 8-bit texts the installer hands over and the logs show.

// The folder and the name with one separator between them; none is added when the folder
// already ends in one (a drive's root), and an empty folder leaves the name alone.
std::string joinPath(const std::string& folder, const std::string& name);

// The folder's path up to its last separator (trailing separators ignored); the root when
// that is the only separator; empty when the path has no separator.
std::string parentFolder(const std::string& folder);

}  // namespace setupaid
