/*
 * Assembles dialog and status texts from the caller's values and the file dialog list, keeping no
 * state between calls.
 */
#include "database/ConfigFileNames.h"

namespace kvt {

std::string configFileFilter(const FileDialogList& fileLst)
{
    const std::string pattern = std::string("*.") + kConfigFileExtension;
    return fileLstText(fileLst, FileLstItem::Configurations) + "(" + pattern + ")|" + pattern;
}

std::string proposedConfigName(const std::string& siteName, const std::string& location, const std::string& untitled)
{
    // The comparison is exact: "untitled" in lower case counts as a real name and wins over the
    // location.
    if (siteName != untitled)
        return siteName;
    return location.empty() ? untitled : location;
}

std::string savedStatus(const std::filesystem::path& file, const std::string& saved)
{
    return file.string() + " " + saved;
}

} // namespace kvt
