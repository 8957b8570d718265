#pragma once
// This computer's sites: the configuration files (.C16) of the data folder's Config folder,
// where Load and Save keep them, each named company-wide by its file's base name. Whether a site
// changed is told by a digest of its file's bytes, which costs a read; its content travels as
// exchange-file bytes (ConfigurationSnapshot.h), made only for the sites that go up.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kvt {

struct LocalSiteFile {
    std::string name; // the file's base name
    std::filesystem::path file;
    std::string digest; // of the file's bytes
};

struct LocalSite {
    LocalSiteFile file;
    std::vector<uint8_t> configuration; // exchange-file bytes
    std::string location;               // UTF-8
    std::string phone;
    const std::string& name() const { return file.name; }
};

std::filesystem::path localSiteFolder(const std::filesystem::path& dataFolder);

// The site files, by name; files that cannot be read are left out.
std::vector<LocalSiteFile> scanLocalSites(const std::filesystem::path& dataFolder);

// FormatError or FileError when the file does not load as a site.
LocalSite loadLocalSite(const LocalSiteFile& file);

// Writes the configuration as the site's file (replacing the file of that name in any letter
// case), whole or not at all. FormatError for bytes that are not a configuration.
// The site files of the Config folder by their names' key (letter case aside), listed once for all
// the sites a synchronisation writes.
using SiteFilesByKey = std::map<std::string, std::filesystem::path>;
SiteFilesByKey listSiteFiles(const std::filesystem::path& dataFolder);

// `files` tells which file holds the site already and learns of a new one.
LocalSiteFile writeLocalSite(const std::filesystem::path& dataFolder, const std::string& name,
                             const std::vector<uint8_t>& configuration, SiteFilesByKey& files);

} // namespace kvt
