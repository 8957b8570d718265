/*
 * Derives site names from file names and chooses the default name for an export.
 */
#include "shell/OpenSite.h"

namespace kvt {

std::string siteNameFromImportedFile(const std::filesystem::path& path)
{
    const std::string fileName = path.filename().string();
    // Without a dot, find returns npos and substr keeps the whole name; ".x16" gives an empty one.
    return fileName.substr(0, fileName.find('.'));
}

std::string siteNameFromSiteFile(const std::filesystem::path& path) { return path.stem().string(); }

std::string configurationExportName(const std::string& siteName, const std::string& location,
                                    const std::string& untitled)
{
    if (siteName != untitled)
        return siteName;
    return location.empty() ? untitled : location;
}

} // namespace kvt
