#pragma once
// One prepared SQL statement with its values bound by position (?1, ?2, ...), never spliced into
// the text. Failures are HistoryErrors (HistoryDamaged for a file that is not a sound database).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kvt {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int position, int64_t value);
    SqliteStatement& bind(int position, std::string_view text);
    SqliteStatement& bind(int position, std::span<const uint8_t> blob);

    // True while a row is there to read; false once the statement is done.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Ready to run again with new values.
    void reset();

    int64_t integer(int column) const;
    std::string text(int column) const;
    std::vector<uint8_t> blob(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// The error of the connection's last call, as a HistoryError or HistoryDamaged.
[[noreturn]] void throwSqliteError(sqlite3* db, int code);

} // namespace kvt
