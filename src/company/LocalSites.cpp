/*
 * Finds, loads and writes the site files of the Config folder. A scan reads each file only for its
 * digest, loading turns one into the bytes and texts that go to the server, and writing turns such
 * bytes back into a file and returns its new digest. Files are matched to sites through siteKey,
 * so a name in another letter case does not create a second file.
 */
#include "company/LocalSites.h"

#include "company/ContentDigest.h"
#include "company/SyncState.h"
#include "database/SiteFile.h"
#include "history/ConfigurationSnapshot.h"
#include "util/FileIo.h"
#include "util/Latin1.h"

#include <algorithm>
#include <memory>

namespace kvt {
namespace {

// Used for new files only; isSiteFile accepts the extension in any letter case.
constexpr const char* kSiteExtension = ".C16";

struct LoadedConfiguration {
    SiteDetails details;
    PanelDefinition panel;
};

bool isSiteFile(const std::filesystem::directory_entry& entry)
{
    return entry.is_regular_file() && lowerCaseExtension(entry.path()) == ".c16";
}

LocalSiteFile fileAt(const std::filesystem::path& path)
{
    return LocalSiteFile{path.stem().string(), path, digestOf(readWholeFile(path))};
}

} // namespace

std::filesystem::path localSiteFolder(const std::filesystem::path& dataFolder) { return dataFolder / "Config"; }

std::vector<LocalSiteFile> scanLocalSites(const std::filesystem::path& dataFolder)
{
    std::vector<LocalSiteFile> files;
    std::error_code ec;
    // With the error code, a missing folder gives an empty listing instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(localSiteFolder(dataFolder), ec)) {
        if (!isSiteFile(entry))
            continue;
        try {
            files.push_back(fileAt(entry.path()));
        } catch (const FileError&) {
            // gone or unreadable since the listing: not a site this time
        }
    }
    std::sort(files.begin(), files.end(),
              [](const LocalSiteFile& a, const LocalSiteFile& b) { return siteKey(a.name) < siteKey(b.name); });
    return files;
}

LocalSite loadLocalSite(const LocalSiteFile& file)
{
    auto loaded = std::make_unique<LoadedConfiguration>();
    loadSiteFile(file.file, loaded->details, loaded->panel);
    LocalSite site;
    site.file = file;
    // Another form than the file's own bytes, so a digest of this is not comparable with
    // file.digest.
    site.configuration = snapshotConfiguration(loaded->details, loaded->panel);
    site.location = latin1ToUtf8(loaded->details.location);
    site.phone = latin1ToUtf8(loaded->details.phone);
    return site;
}

SiteFilesByKey listSiteFiles(const std::filesystem::path& dataFolder)
{
    SiteFilesByKey files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(localSiteFolder(dataFolder), ec))
        if (isSiteFile(entry))
            files[siteKey(entry.path().stem().string())] = entry.path();
    return files;
}

LocalSiteFile writeLocalSite(const std::filesystem::path& dataFolder, const std::string& name,
                             const std::vector<uint8_t>& configuration, SiteFilesByKey& files)
{
    const auto folder = localSiteFolder(dataFolder);
    std::filesystem::create_directories(folder);
    const auto known = files.find(siteKey(name));
    // If Depot.C16 is there and the company sends DEPOT, Depot.C16 is the file rewritten.
    const std::filesystem::path file = known != files.end() ? known->second : folder / (name + kSiteExtension);
    auto loaded = std::make_unique<LoadedConfiguration>();
    // Done before the save, so bytes that do not read throw while the old file is still in place.
    restoreConfiguration(configuration, loaded->details, loaded->panel);
    saveSiteFile(file, loaded->details, loaded->panel);
    files[siteKey(name)] = file;
    // Read back from the disk, because the next scan compares its digest with this one.
    return fileAt(file);
}

} // namespace kvt
