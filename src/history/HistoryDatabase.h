#pragma once
// The site history file (history.sqlite in the data folder): one record per completed transfer,
// with the configuration it left and its changed fields against the site's previous one.
//
// Opening makes a missing file whole (NewHistoryFile.h), checks the header and the schema
// (HistoryIntegrity.h) and brings the schema up to date; a file that is not a sound database is
// set aside whole (DamagedHistoryFile.h) and a new one started. The file is in write-ahead-log
// mode with foreign keys on; each record is one transaction that waits up to
// kBusyWait for another program's, so two programs recording at once both keep theirs. Every
// failure is a HistoryError; values always travel as bound parameters.

#include "history/HistoryRecord.h"
#include "history/SqliteConnection.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kvt {

// What an opening had to mend.
struct HistoryOpening {
    std::optional<std::filesystem::path> damagedKeptAs; // where a damaged file went
    std::string damage;                                 // what was wrong with it
};

// The changed-field lines of a new configuration against the site's previous one (UTF-8).
using ChangeFinder = std::function<std::vector<std::string>(std::span<const uint8_t> previous)>;

class HistoryDatabase {
public:
    static constexpr const char* kFileName = "history.sqlite";
    static constexpr std::chrono::milliseconds kBusyWait{2000};

    // Opens or creates `file`. `now` names a damaged file set aside. A file whose permissions
    // allow nobody to write is opened read-only: it can be listed, and recording fails.
    HistoryDatabase(const std::filesystem::path& file, HistoryTime now);

    const std::filesystem::path& file() const { return file_; }
    const HistoryOpening& opening() const { return opening_; }

    // Appends the record in one transaction and returns its number. When it has a configuration
    // and the site has an earlier one, `changesSince` gets the newest earlier configuration.
    int64_t append(const NewHistoryRecord& record, const ChangeFinder& changesSince);

    // Newest first: every record, or those of one site.
    std::vector<HistoryRecord> list() const;
    std::vector<HistoryRecord> list(const std::string& site) const;
    std::optional<HistoryRecord> find(int64_t id) const;
    // The record's changed-field lines, in order.
    std::vector<std::string> changes(int64_t id) const;
    // The configuration the record kept (exchange-file bytes), if any.
    std::optional<std::vector<uint8_t>> configuration(int64_t id) const;

    // What the full integrity check finds: every page read; none when the file is sound.
    std::vector<std::string> integrityProblems();

    // For the exchange with the company database (HistoryExchange.h).
    SqliteConnection& connection() { return connection_; }

private:
    std::optional<std::vector<uint8_t>> newestConfiguration(const std::string& site) const;

    std::filesystem::path file_;
    HistoryOpening opening_;
    SqliteConnection connection_;
};

} // namespace kvt
