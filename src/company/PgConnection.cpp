/*
 * Wraps libpq so that connections, results and transactions end with their objects and failures
 * arrive as CompanyError. Values travel to run apart from the SQL text; results come back as text,
 * which PgRows turns into numbers, flags or bytes when asked. A PgTransaction begins on
 * construction and rolls back on destruction unless its commit succeeded, so an early return or an
 * exception undoes the work.
 */
#include "company/PgConnection.h"

#include <libpq-fe.h>

#include <charconv>

namespace kvt {
namespace {

// The SQLSTATE for a missing right; while the connection stands, it alone makes an error Refused
// instead of Failed.
constexpr const char* kInsufficientPrivilege = "42501";

// libpq's messages run over several lines; ours are one line each.
std::string oneLine(const std::string& text)
{
    std::string line;
    // A break is held back until the next visible character, so indentation after it is dropped
    // and a trailing one leaves nothing: "a\n\tb\n" becomes "a; b".
    bool pendingBreak = false;
    for (const char c : text) {
        if (c == '\n') {
            pendingBreak = true;
            continue;
        }
        if (pendingBreak && (c == ' ' || c == '\t'))
            continue;
        if (pendingBreak && !line.empty())
            line += "; ";
        pendingBreak = false;
        line += c;
    }
    return line;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Not a hexadecimal digit; PgRows::bytes refuses the value.
    return -1;
}

// The server's own words (its message, and its detail when it gives one) without the severity
// that libpq puts first; libpq's whole text for a failure of its own.
std::string reasonOf(pg_conn* conn, pg_result* result)
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (!primary)
        return oneLine(result ? PQresultErrorMessage(result) : PQerrorMessage(conn));
    std::string reason = primary;
    if (const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL))
        reason += std::string("; ") + detail;
    return oneLine(reason);
}

// A failed statement: the connection gone means the server went away mid-exchange.
[[noreturn]] void throwStatementError(pg_conn* conn, pg_result* result)
{
    std::string reason = reasonOf(conn, result);
    if (reason.empty())
        reason = oneLine(PQerrorMessage(conn));
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // Decided before PQclear, since state points into the result.
    const bool refused = state && std::string_view(state) == kInsufficientPrivilege;
    if (result)
        PQclear(result);
    // Checked before the error code counts: with the connection lost, the error is Unreachable
    // whatever the result said.
    if (PQstatus(conn) != CONNECTION_OK)
        throw CompanyError(CompanyError::Kind::Unreachable, reason);
    throw CompanyError(refused ? CompanyError::Kind::Refused : CompanyError::Kind::Failed, reason);
}

} // namespace

// The bytes may contain zeros; the binary mark makes run send them by length, in raw form, without
// escaping.
PgValue PgValue::bytes(std::span<const uint8_t> data)
{
    PgValue value(std::string(data.begin(), data.end()));
    value.binary_ = true;
    return value;
}

PgRows::PgRows(pg_result* result) : result_(result) {}

PgRows::~PgRows()
{
    if (result_)
        PQclear(result_);
}

// The source is emptied so that only one of the two objects clears the result.
PgRows::PgRows(PgRows&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }

int PgRows::size() const { return result_ ? PQntuples(result_) : 0; }

bool PgRows::null(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

// An SQL null reads as an empty string here; null() tells the two apart.
std::string PgRows::text(int row, int column) const
{
    return std::string(PQgetvalue(result_, row, column), static_cast<size_t>(PQgetlength(result_, row, column)));
}

int64_t PgRows::integer(int row, int column) const
{
    const std::string value = text(row, column);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole field must be one number that fits 64 bits: "12a" throws, and so does the empty
    // text of a null.
    if (error != std::errc() || end != value.data() + value.size())
        throw CompanyError(CompanyError::Kind::Failed, "the server sent " + value + " where a number belongs");
    return number;
}

// PostgreSQL writes a boolean as t or f in text form.
bool PgRows::flag(int row, int column) const { return text(row, column) == "t"; }

std::vector<uint8_t> PgRows::bytes(int row, int column) const
{
    const std::string value = text(row, column);
    // PostgreSQL's hex form of bytea: \x4869 gives the two bytes 0x48 and 0x69, and \x alone gives
    // none. An odd length would leave half a byte.
    if (value.size() < 2 || value[0] != '\\' || value[1] != 'x' || value.size() % 2 != 0)
        throw CompanyError(CompanyError::Kind::Failed, "the server sent binary data in an unknown form");
    std::vector<uint8_t> data;
    data.reserve((value.size() - 2) / 2);
    for (size_t i = 2; i < value.size(); i += 2) {
        const int high = hexDigit(value[i]);
        const int low = hexDigit(value[i + 1]);
        if (high < 0 || low < 0)
            throw CompanyError(CompanyError::Kind::Failed, "the server sent binary data in an unknown form");
        data.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return data;
}

namespace {

// The string's own settings override these (libpq expands dbname last).
pg_conn* connectTo(const std::string& conninfo)
{
    const char* const keywords[] = {"connect_timeout", "application_name", "dbname", nullptr};
    const char* const values[] = {"10", "kvt16", conninfo.c_str(), nullptr};
    // The final 1 makes libpq read dbname as a whole connection string and not as a bare database
    // name.
    return PQconnectdbParams(keywords, values, 1);
}

} // namespace

PgConnection::PgConnection(const std::string& conninfo) : conn_(connectTo(conninfo))
{
    if (!conn_)
        throw CompanyError(CompanyError::Kind::Unreachable, "out of memory");
    if (PQstatus(conn_) != CONNECTION_OK) {
        const std::string reason = oneLine(PQerrorMessage(conn_));
        // Closed here because a destructor does not run for an object whose constructor throws.
        PQfinish(conn_);
        conn_ = nullptr;
        throw CompanyError(CompanyError::Kind::Unreachable, reason);
    }
    // Notices (such as "relation already exists, skipping") are not the user's business.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
}

PgConnection::~PgConnection()
{
    if (conn_)
        PQfinish(conn_);
}

PgRows PgConnection::run(std::string_view sql, const std::vector<PgValue>& values)
{
    std::vector<const char*> data;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const PgValue& value : values) {
        // A null pointer is how libpq takes an SQL null; an empty text stays an empty text.
        data.push_back(value.null() ? nullptr : value.data().data());
        // libpq uses the length for binary values only and reads a text value up to its
        // terminating zero.
        lengths.push_back(static_cast<int>(value.data().size()));
        formats.push_back(value.binary() ? 1 : 0);
    }
    const std::string statement(sql);
    // Without parameter types the server infers them from the statement. The last 0 asks for
    // results as text, the form that PgRows decodes.
    pg_result* result = PQexecParams(conn_, statement.c_str(), static_cast<int>(values.size()), nullptr, data.data(),
                                     lengths.data(), formats.data(), 0);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwStatementError(conn_, result);
    return PgRows(result);
}

// Takes no values, and PQexec accepts several statements in one string, which run does not. Rows
// are discarded.
void PgConnection::execute(std::string_view sql)
{
    const std::string statement(sql);
    pg_result* result = PQexec(conn_, statement.c_str());
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwStatementError(conn_, result);
    PQclear(result);
}

std::string PgConnection::role() { return run("SELECT current_user").text(0, 0); }

PgTransaction::PgTransaction(PgConnection& connection) : connection_(connection) { connection_.execute("BEGIN"); }

// Only a CompanyError is caught, so that a failed rollback does not throw out of a destructor,
// possibly while another exception is on its way.
PgTransaction::~PgTransaction()
{
    if (!open_)
        return;
    try {
        connection_.execute("ROLLBACK");
    } catch (const CompanyError&) {
        // The server went away: it has rolled the transaction back itself.
    }
}

void PgTransaction::commit()
{
    connection_.execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failure the destructor still sends ROLLBACK.
    open_ = false;
}

} // namespace kvt
