#pragma once
// One connection to the company's PostgreSQL database through libpq, closed when it goes.
// Values always travel as parameters ($1, $2, ...) apart from the statement's text; binary data
// (bytea) is sent in binary and read back from its hexadecimal text form. Failures are CompanyErrors: a lost or refused
// connection is Unreachable, a missing privilege (SQLSTATE 42501) is Refused.

#include "company/CompanyError.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace kvt {

// One value of a statement: text, or bytes for a bytea parameter, or SQL NULL.
class PgValue {
public:
    PgValue() = default; // NULL
    PgValue(std::string text) : text_(std::move(text)), null_(false) {}
    PgValue(const char* text) : text_(text), null_(false) {}
    PgValue(int64_t number) : text_(std::to_string(number)), null_(false) {}
    PgValue(int number) : text_(std::to_string(number)), null_(false) {}
    PgValue(bool flag) : text_(flag ? "true" : "false"), null_(false) {}
    static PgValue bytes(std::span<const uint8_t> data);
    template <typename T>
    static PgValue orNull(const std::optional<T>& value)
    {
        return value ? PgValue(*value) : PgValue();
    }

    const std::string& data() const { return text_; }
    bool null() const { return null_; }
    bool binary() const { return binary_; }

private:
    std::string text_;
    bool null_ = true;
    bool binary_ = false;
};

// The rows of one statement's answer. Columns are asked for by position.
class PgRows {
public:
    explicit PgRows(pg_result* result);
    ~PgRows();
    PgRows(PgRows&& other) noexcept;
    PgRows(const PgRows&) = delete;
    PgRows& operator=(const PgRows&) = delete;
    PgRows& operator=(PgRows&&) = delete;

    int size() const;
    bool empty() const { return size() == 0; }
    bool null(int row, int column) const;
    std::string text(int row, int column) const;
    int64_t integer(int row, int column) const;
    bool flag(int row, int column) const;
    // A bytea column (its "\\x..." text form decoded).
    std::vector<uint8_t> bytes(int row, int column) const;

private:
    pg_result* result_;
};

class PgConnection {
public:
    // Connects with a libpq connection string; Unreachable with libpq's reason when that fails.
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Runs one statement with its values.
    PgRows run(std::string_view sql, const std::vector<PgValue>& values = {});
    // Statements without values only (schema text that is ours).
    void execute(std::string_view sql);
    // The role this connection logged in as.
    std::string role();

private:
    pg_conn* conn_ = nullptr;
};

// BEGIN ... COMMIT; rolled back unless committed.
class PgTransaction {
public:
    explicit PgTransaction(PgConnection& connection);
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;
    void commit();

private:
    PgConnection& connection_;
    bool open_ = true;
};

} // namespace kvt
