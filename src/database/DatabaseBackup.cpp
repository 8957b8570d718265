/*
 * Names and makes the copies that stand beside the database file. Backup and restore are the same
 * copy run in opposite directions, and the target gets its new contents by a rename only after
 * they are complete and flushed.
 */
#include "database/DatabaseBackup.h"

#include "util/FileIo.h"
#include "util/FileSync.h"

#include <system_error>

namespace kvt {
namespace {

// Enough for any number of damaged files found within one second.
constexpr int kMaxDamagedNames = 1000;

void copyWhole(const std::filesystem::path& from, const std::filesystem::path& to)
{
    auto temporary = to;
    temporary += ".tmp";
    std::error_code ec;
    std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw FileError("cannot copy " + from.string() + " to " + to.string());
    }
    // Flushed before the rename, otherwise a power cut could leave the target's name on contents
    // that never reached the disk.
    if (!syncFile(temporary)) {
        std::filesystem::remove(temporary, ec);
        throw FileError("cannot write " + to.string() + " to the disk");
    }
    std::filesystem::rename(temporary, to, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw FileError("cannot replace " + to.string());
    }
}

} // namespace

std::filesystem::path backupFileOf(const std::filesystem::path& database)
{
    auto backup = database;
    backup += ".bak";
    return backup;
}

std::filesystem::path damagedFileOf(const std::filesystem::path& database, const std::string& stamp)
{
    auto base = database;
    base += ".damaged-" + stamp;
    std::error_code ec;
    auto candidate = base;
    // With the plain name and "-2" taken, n = 2 gives "-2", n = 3 gives "-3", and the loop stops
    // there. It can also end on "-1000" without having tested it, so the check after the loop
    // decides.
    for (int n = 2; std::filesystem::exists(candidate, ec) && n <= kMaxDamagedNames; ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    if (std::filesystem::exists(candidate, ec))
        throw FileError("no free name to keep the damaged " + database.string() + " under");
    return candidate;
}

void writeBackup(const std::filesystem::path& database) { copyWhole(database, backupFileOf(database)); }

bool restoreBackup(const std::filesystem::path& database)
{
    const auto backup = backupFileOf(database);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(backup, ec))
        return false;
    // Copied rather than moved, so the backup survives if the copy turns out not to open.
    copyWhole(backup, database);
    return true;
}

} // namespace kvt
