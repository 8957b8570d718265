/*
 * Decides at start which file becomes the working customer database and records what it had to do.
 * openCustomerDatabase takes the lock first, then creates a missing file, opens a sound one, or
 * moves a damaged one aside and tries the backup before starting anew. The same lock object goes
 * into the database, so holds taken through it nest inside the opening's hold. The outcome, damage
 * text and kept name travel in DatabaseOpening, from which report() builds the operator's message.
 */
#include "database/CustomerDatabaseOpener.h"

#include "database/DatabaseBackup.h"
#include "database/ECompoundFileError.h"
#include "util/FileIo.h"

#include <system_error>

namespace kvt {
namespace {

// Null tells the caller to start a new database: either there was no backup, or its copy did not
// open as a container. Other exceptions, such as a failed copy, pass through.
std::unique_ptr<CustomerDatabase> openBackupInPlace(const std::filesystem::path& path, const OleDateSource& clock,
                                                    const std::shared_ptr<DatabaseLock>& lock)
{
    if (!restoreBackup(path))
        return nullptr;
    try {
        return CustomerDatabase::open(path, clock, lock, CustomerDatabase::Backup::BeforeFirstChange);
    } catch (const ECompoundFileError&) {
        // The backup is damaged too: drop the copy, keep the backup itself for whoever looks.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return nullptr;
    }
}

} // namespace

std::string DatabaseOpening::report(const std::filesystem::path& database) const
{
    std::string text;
    switch (outcome) {
    case DatabaseOpenOutcome::Opened:
    case DatabaseOpenOutcome::Created: break;
    case DatabaseOpenOutcome::RestoredFromBackup:
    case DatabaseOpenOutcome::StartedAnew:
        text = "The customer database " + database.string() + " is damaged or is not a customer database (" + damage +
               "). It was kept as " + damagedKeptAs.string() + " and ";
        text += outcome == DatabaseOpenOutcome::RestoredFromBackup
                    ? "the backup copy taken when the program last started was put in its place."
                    : "a new customer database was started.";
        break;
    }
    return text;
}

std::string backupProblemReport(const CustomerDatabase& database)
{
    if (database.backupProblem().empty())
        return {};
    return "No backup copy of the customer database could be taken: " + database.backupProblem() + ".";
}

OpenedCustomerDatabase openCustomerDatabase(const std::filesystem::path& path, OleDateSource clock,
                                            const std::string& damagedStamp, DatabaseLocking locking)
{
    // One hold over the whole decision, so that two programs starting together do not both
    // find the file missing or damaged and each start their own.
    auto lock = std::make_shared<DatabaseLock>(path);
    auto hold = lock->hold();
    OpenedCustomerDatabase opened;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        opened.database = CustomerDatabase::create(path, clock, lock);
        opened.opening.outcome = DatabaseOpenOutcome::Created;
    } else {
        // Only container damage leads to the fallback; any other exception from open() leaves this
        // function with the file still under its own name.
        try {
            opened.database = CustomerDatabase::open(path, clock, lock, CustomerDatabase::Backup::BeforeFirstChange);
        } catch (const ECompoundFileError& error) {
            opened.opening.damage = error.what();
            opened.opening.damagedKeptAs = damagedFileOf(path, damagedStamp);
            // The damaged file must leave this path first: restoring renames a copy over the path
            // and would destroy it.
            std::filesystem::rename(path, opened.opening.damagedKeptAs, ec);
            if (ec)
                throw FileError("cannot keep the damaged " + path.string() + " as " +
                                opened.opening.damagedKeptAs.string() + ": " + ec.message());
            opened.database = openBackupInPlace(path, clock, lock);
            opened.opening.outcome = DatabaseOpenOutcome::RestoredFromBackup;
            if (!opened.database) {
                opened.database = CustomerDatabase::create(path, clock, lock);
                opened.opening.outcome = DatabaseOpenOutcome::StartedAnew;
            }
        }
    }
    opened.database->backUpBeforeFirstChange();
    // Asked for while the opening's hold is still in force, so no other program can get in
    // between.
    if (locking == DatabaseLocking::WholeRun)
        opened.database->keepLocked();
    // Moving empties the local hold, so its destructor gives nothing back; in the other modes that
    // destructor ends the opening's hold on return.
    if (locking == DatabaseLocking::ThroughStart)
        opened.openingHold.emplace(std::move(hold));
    return opened;
}

} // namespace kvt
