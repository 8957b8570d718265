/*
 * Counts nested holds on one file lock: each live Hold adds one to the depth, and the file lock is
 * taken with the first and released with the last.
 */
#include "database/DatabaseLock.h"

namespace kvt {

DatabaseBusyError::DatabaseBusyError(const std::filesystem::path& database)
    : std::runtime_error("the customer database " + database.string() +
                         " is in use by another program; try again when it has finished")
{
}

DatabaseLock::DatabaseLock(const std::filesystem::path& databaseFile, std::chrono::milliseconds patience)
    : database_(databaseFile), patience_(patience), file_(lockFileOf(databaseFile))
{
}

std::filesystem::path DatabaseLock::lockFileOf(const std::filesystem::path& databaseFile)
{
    auto lockFile = databaseFile;
    lockFile += ".lock";
    return lockFile;
}

void DatabaseLock::enter()
{
    // Two nested holds take the depth through 0, 1, 2, 1, 0 and raise the tenure once. A failed
    // acquire throws before either count changes, and no Hold then exists to call leave().
    if (depth_ == 0) {
        if (!file_.acquire(patience_))
            throw DatabaseBusyError(database_);
        ++tenure_;
    }
    ++depth_;
}

void DatabaseLock::leave()
{
    if (--depth_ == 0)
        file_.release();
}

DatabaseLock::Hold::Hold(DatabaseLock& lock) : lock_(&lock) { lock_->enter(); }

DatabaseLock::Hold::~Hold()
{
    if (lock_)
        lock_->leave();
}

// The source is emptied so that only one of the two calls leave().
DatabaseLock::Hold::Hold(Hold&& other) noexcept : lock_(other.lock_) { other.lock_ = nullptr; }

} // namespace kvt
