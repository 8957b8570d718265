/*
 * Opens, moves and closes an SQLite handle and runs its transactions, turning error codes into
 * exceptions. The connection owns the handle; a transaction merely refers to the connection, which
 * must therefore outlive it and stay where it is.
 */
#include "history/SqliteConnection.h"

#include "history/HistoryError.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace kvt {

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access, std::chrono::milliseconds busyWait)
{
    // SQLite does no locking of its own for this connection, so two threads must not use it at the
    // same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (access) {
    case Access::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Access::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Access::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    const int code = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite can return a handle even when opening fails. Its message is copied before close()
        // frees it, and close() is called here because a constructor that throws gets no
        // destructor call.
        const std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        close();
        throw HistoryError(reason);
    }
    sqlite3_extended_result_codes(db_, 0);
    sqlite3_busy_timeout(db_, static_cast<int>(busyWait.count()));
}

SqliteConnection::~SqliteConnection() { close(); }

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept
{
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteConnection::close() noexcept
{
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteConnection::execute(std::string_view sql)
{
    // The copy supplies the terminating zero that sqlite3_exec needs and a string_view may lack.
    const std::string text(sql);
    if (const int code = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK)
        throwSqliteError(db_, code);
}

// Can be true after Access::ReadWrite as well: SQLite falls back to reading when the file is
// write-protected.
bool SqliteConnection::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection)
{
    connection_.execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    if (!open_)
        return;
    try {
        connection_.execute("ROLLBACK");
    } catch (const HistoryError&) {
        // A failed statement may have ended the transaction already; nothing is left to undo.
    }
}

void SqliteTransaction::commit()
{
    connection_.execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
    open_ = false;
}

} // namespace kvt
