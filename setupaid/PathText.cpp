/*
 * Joins and splits folder paths purely as text, using the platform's preferred separator; the file
 * system is not consulted.
 */
#include "PathText.h"

#include <filesystem>

namespace setupaid {
namespace {

constexpr char Separator = static_cast<char>(std::filesystem::path::preferred_separator);

}  // namespace

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    if (folder.back() == Separator) {
        return folder + name;
    }
    return folder + Separator + name;
}

std::string parentFolder(const std::string& folder) {
    std::string::size_type end = folder.find_last_not_of(Separator);
    if (end == std::string::npos) {
        return folder;  // nothing but separators: the root is its own parent
    }
    // Searching back from end skips trailing separators: with '/' as Separator, "/opt/app/" has
    // its last separator before end at 4 and gives "/opt".
    const std::string::size_type last = folder.find_last_of(Separator, end);
    if (last == std::string::npos) {
        return {};
    }
    if (last == 0) {
        return std::string(1, Separator);
    }
    return folder.substr(0, last);
}

}  // namespace setupaid
