#pragma once
// The lock of one customer database file. Operations nest (saving under a name deletes and then
// adds), so holds are counted: only the outermost takes and gives back the file lock. The lock
// lives in a file beside the database ("kvt16i.cf.lock"), which stays put when the database
// itself is replaced by its backup.

#include "database/FileLock.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace kvt {

// Another program kept the database locked longer than we are willing to wait.
class DatabaseBusyError : public std::runtime_error {
public:
    explicit DatabaseBusyError(const std::filesystem::path& database);
};

class DatabaseLock {
public:
    static constexpr std::chrono::milliseconds kPatience{15000};

    explicit DatabaseLock(const std::filesystem::path& databaseFile, std::chrono::milliseconds patience = kPatience);
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    static std::filesystem::path lockFileOf(const std::filesystem::path& databaseFile);

    // Holds the lock until destroyed; an empty Hold holds nothing.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(DatabaseLock& lock);
        ~Hold();
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&&) = delete;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        DatabaseLock* lock_ = nullptr;
    };

    // Throws DatabaseBusyError when the lock cannot be had in time.
    Hold hold() { return Hold(*this); }
    bool held() const { return depth_ > 0; }
    // Counts the times the file lock was taken. While the lock is held and this number has not
    // moved, nobody else can have written the database.
    std::uint64_t tenure() const { return tenure_; }

private:
    void enter();
    void leave();

    std::filesystem::path database_;
    std::chrono::milliseconds patience_;
    FileLock file_;
    int depth_ = 0;
    std::uint64_t tenure_ = 0;
};

} // namespace kvt
