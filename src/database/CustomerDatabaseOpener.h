#pragma once
// Opening the customer database at the start of a run: create it when it is missing; when it is
// there but does not open as a container, keep it under another name and fall back on the backup
// taken at the start of the previous run, or on a new database; then take this run's backup.

#include "database/CustomerDatabase.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kvt {

enum class DatabaseOpenOutcome {
    Opened,             // the file was sound
    Created,            // there was no file: a new database
    RestoredFromBackup, // the file was damaged; the backup took its place
    StartedAnew,        // the file was damaged and no usable backup was there
};

struct DatabaseOpening {
    DatabaseOpenOutcome outcome = DatabaseOpenOutcome::Opened;
    std::string damage;                  // why the file did not open
    std::filesystem::path damagedKeptAs; // where the damaged file went
    std::string backupProblem;           // why this run's backup could not be taken

    // What the operator must be told; empty when all went well.
    std::string report(const std::filesystem::path& database) const;
};

struct OpenedCustomerDatabase {
    std::unique_ptr<CustomerDatabase> database;
    DatabaseOpening opening;
};

// `damagedStamp` ("YYYYMMDD-HHMMSS", local time) names the kept damaged file. Failures of the
// operating system (no access, no room) are thrown; nothing is renamed then.
OpenedCustomerDatabase openCustomerDatabase(const std::filesystem::path& path, OleDateSource clock,
                                            const std::string& damagedStamp);

} // namespace kvt
