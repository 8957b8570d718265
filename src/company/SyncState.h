#pragma once
// What this data folder knows of its last synchronisation with the company database: which
// company, how far it has sent its own history records and seen the company's changes, and for
// each site the version its local copy is based on with the digest of that version's content.
// Kept in the data folder and written whole or not at all, so an interrupted synchronisation
// leaves the state of the last step that completed.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace kvt {

struct SiteBase {
    int64_t version = 0; // the company's version the local copy was based on
    std::string digest;  // the digest of that version's configuration
};

struct SyncState {
    static constexpr const char* kFileName = "company-sync.txt";

    std::string companyId;
    int64_t recordsSent = 0;               // local history records up to this number are on the server
    int64_t recordsSeen = 0;               // the company's history records up to this change number are here
    int64_t sitesSeen = 0;                 // the company's site changes up to this number are here
    std::map<std::string, SiteBase> sites; // by site key (siteKey())

    // A missing file is a first synchronisation; a damaged one is a CompanyError.
    static SyncState read(const std::filesystem::path& dataFolder);
    void write(const std::filesystem::path& dataFolder) const;
};

// Sites are named company-wide without regard to ASCII letter case.
std::string siteKey(const std::string& name);

} // namespace kvt
