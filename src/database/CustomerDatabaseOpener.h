#pragma once
// Opening the customer database at the start of a run: create it when it is missing; when it is
// there but does not open as a container, keep it under another name and fall back on the backup
// taken by the previous run, or on a new database. This run's backup is taken before its first
// change (see CustomerDatabase), so a run that only reads copies nothing.

#include "database/CustomerDatabase.h"

#include <filesystem>
#include <memory>
#include <optional>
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

    // What the operator must be told; empty when all went well.
    std::string report(const std::filesystem::path& database) const;
};

struct OpenedCustomerDatabase {
    std::unique_ptr<CustomerDatabase> database;
    DatabaseOpening opening;
    // With DatabaseLocking::ThroughStart, the opening's hold of the lock; resetting it lets other
    // programs in. Last, so that it goes before the database.
    std::optional<DatabaseLock::Hold> openingHold;
};

// How long the run holds the database's lock: for each operation (a program that stays open
// beside others), or from opening to closing (a short command, which so reads the file once).
// ThroughStart: from opening until the caller resets the opening's hold, then for each operation;
// the steps of a start that follow the opening (a new database's entries, the login table) then
// read the file as opened rather than checking each time that no other program wrote it.
enum class DatabaseLocking { PerOperation, WholeRun, ThroughStart };

// `damagedStamp` ("YYYYMMDD-HHMMSS", local time) names the kept damaged file. Failures of the
// operating system (no access, no room) are thrown; nothing is renamed then.
OpenedCustomerDatabase openCustomerDatabase(const std::filesystem::path& path, OleDateSource clock,
                                            const std::string& damagedStamp,
                                            DatabaseLocking locking = DatabaseLocking::PerOperation);

// What the operator must be told when the run's backup could not be taken; empty otherwise.
std::string backupProblemReport(const CustomerDatabase& database);

} // namespace kvt
