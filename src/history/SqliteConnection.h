#pragma once
// One connection to an SQLite file, closed when it goes. Failures are HistoryErrors.

#include "history/SqliteStatement.h"

#include <chrono>
#include <filesystem>
#include <string_view>

struct sqlite3;

namespace kvt {

class SqliteConnection {
public:
    // Create is for a file that is being made under a name of its own; the other two open only
    // a file that exists, so that a missing file is never made empty in its place.
    enum class Access { ReadWrite, ReadOnly, Create };

    // `busyWait` is how long a call waits for another program's lock before it fails with
    // "database is locked".
    SqliteConnection(const std::filesystem::path& file, Access access, std::chrono::milliseconds busyWait);
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements without values (schema, pragmas); never with outside input.
    void execute(std::string_view sql);
    SqliteStatement prepare(std::string_view sql) const { return SqliteStatement(db_, sql); }
    bool readOnly() const;

private:
    void close() noexcept;

    sqlite3* db_ = nullptr;
};

// BEGIN IMMEDIATE: the write lock is taken at the start, so two programs never both read the
// newest record and then both append after it. Rolled back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteConnection& connection_;
    bool open_ = true;
};

} // namespace kvt
