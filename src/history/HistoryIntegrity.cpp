#include "history/HistoryIntegrity.h"

#include "history/HistoryError.h"

namespace kvt {
namespace {

std::vector<std::string> problemsReported(SqliteStatement& check)
{
    std::vector<std::string> problems;
    while (check.step())
        if (std::string line = check.text(0); line != "ok")
            problems.push_back(std::move(line));
    return problems;
}

} // namespace

void checkHeaderAndSchema(SqliteConnection& connection)
{
    // Reading the schema table reads the header first: a file that is not a database fails here.
    SqliteStatement check = connection.prepare("PRAGMA quick_check(sqlite_schema)");
    if (const auto problems = problemsReported(check); !problems.empty())
        throw HistoryDamaged("integrity check: " + problems.front());
}

std::vector<std::string> fullIntegrityCheck(SqliteConnection& connection)
{
    SqliteStatement check = connection.prepare("PRAGMA integrity_check");
    return problemsReported(check);
}

} // namespace kvt
