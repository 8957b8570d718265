/*
 * Wraps one prepared statement: values are bound, step() moves through the rows, and the column
 * readers copy values out of the current row. A statement that has been stepped needs reset()
 * before it is bound again. Bind positions count from 1, columns from 0.
 */
#include "history/SqliteStatement.h"

#include "history/HistoryError.h"

#include <sqlite3.h>

namespace kvt {

void throwSqliteError(sqlite3* db, int code)
{
    const std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xFF is
    // 11, SQLITE_CORRUPT, so it still counts as damage.
    const int primary = code & 0xFF;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        throw HistoryDamaged(reason);
    throw HistoryError(reason);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db)
{
    // The length is passed, so the text needs no terminating zero. Just the first statement in it
    // is compiled.
    const int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (code != SQLITE_OK)
        throwSqliteError(db, code);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int position, int64_t value)
{
    if (const int code = sqlite3_bind_int64(statement_, position, value); code != SQLITE_OK)
        throwSqliteError(db_, code);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int position, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go before
    // step().
    const int code = sqlite3_bind_text64(statement_, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK)
        throwSqliteError(db_, code);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int position, std::span<const uint8_t> blob)
{
    // A zero-length blob is still a blob, not NULL.
    static const uint8_t none = 0;
    // A null pointer would bind NULL, so an empty span gets the address of a dummy byte that is
    // not read, the size being 0.
    const void* data = blob.empty() ? &none : blob.data();
    if (const int code = sqlite3_bind_blob64(statement_, position, data, blob.size(), SQLITE_TRANSIENT);
        code != SQLITE_OK)
        throwSqliteError(db_, code);
    return *this;
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    throwSqliteError(db_, code);
}

void SqliteStatement::run()
{
    while (step()) {
    }
}

void SqliteStatement::reset()
{
    // The result is ignored because it repeats the error of the last step, which step() has
    // already thrown.
    sqlite3_reset(statement_);
    // Resetting alone keeps the old values; clearing makes a position that is not bound again
    // NULL.
    sqlite3_clear_bindings(statement_);
}

int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::text(int column) const
{
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. NULL becomes an empty string.
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return chars != nullptr ? std::string(chars, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
                            : std::string();
}

std::vector<uint8_t> SqliteStatement::blob(int column) const
{
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, column));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(statement_, column));
    // SQLite gives a null pointer for a zero-length blob too, so NULL and an empty blob both come
    // back as an empty vector.
    return bytes != nullptr ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>();
}

} // namespace kvt
