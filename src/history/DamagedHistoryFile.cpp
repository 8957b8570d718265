/*
 * Moves a damaged history database aside under a name made from the time. One name is chosen for
 * the main file, and the companions that exist take the same name plus their suffix, so the set
 * stays together. Failed moves are thrown as HistoryError.
 */
#include "history/DamagedHistoryFile.h"

#include "database/DatabaseBackup.h"
#include "history/HistoryError.h"

#include <array>
#include <cstdio>
#include <exception>
#include <system_error>

namespace kvt {
namespace {

// The files SQLite keeps beside a database in write-ahead-log mode.
constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

std::filesystem::path withSuffix(std::filesystem::path path, const char* suffix)
{
    // Appends to the name itself: "history.sqlite" becomes "history.sqlite-wal", where /= would
    // name a file inside a folder.
    path += suffix;
    return path;
}

void moveFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec)
        throw HistoryError("cannot keep the damaged " + from.string() + " as " + to.string() + ": " + ec.message());
}

} // namespace

std::string historyTimeStamp(HistoryTime time)
{
    // Splits the time at midnight UTC: 5 March 2024, 07:08:09 gives "20240305-070809".
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    char text[128];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02ld%02ld%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

std::filesystem::path setAsideDamagedHistory(const std::filesystem::path& file, HistoryTime now)
{
    std::filesystem::path aside;
    try {
        aside = damagedFileOf(file, historyTimeStamp(now));
    } catch (const std::exception& e) {
        // Rethrown so that callers have one error type to handle.
        throw HistoryError(e.what());
    }
    moveFile(file, aside);
    std::error_code ec;
    // Either companion may be absent; with the error code, exists returns false instead of
    // throwing.
    for (const char* suffix : kCompanionSuffixes)
        if (std::filesystem::exists(withSuffix(file, suffix), ec))
            moveFile(withSuffix(file, suffix), withSuffix(aside, suffix));
    return aside;
}

} // namespace kvt
