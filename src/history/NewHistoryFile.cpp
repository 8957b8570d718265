#include "history/NewHistoryFile.h"

#include "history/HistoryError.h"
#include "history/HistorySchema.h"
#include "history/SqliteConnection.h"
#include "util/FileIo.h"
#include "util/UniqueFileBeside.h"

#include <system_error>

namespace kvt {
namespace {

void fillNewFile(const std::filesystem::path& file, std::chrono::milliseconds busyWait)
{
    SqliteConnection connection(file, SqliteConnection::Access::Create, busyWait);
    useWriteAheadLog(connection);
    bringHistorySchemaUpToDate(connection);
    // Closing the only connection folds the log into the file and removes it, so the file alone
    // is the whole database when it is linked into place.
}

} // namespace

bool makeHistoryFileWhenMissing(const std::filesystem::path& file, std::chrono::milliseconds busyWait)
{
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        return false;
    try {
        UniqueFileBeside made(file, "new");
        fillNewFile(made.path(), busyWait);
        std::filesystem::create_hard_link(made.path(), file, ec);
        if (!ec)
            return true; // the name made goes with `made`; the file stays under its own
        if (ec == std::errc::file_exists)
            return false; // another program's file came first: that one is used
        // A file system without hard links: a rename, which can only lose against a file made
        // in the same instant by another program that then finds its own file gone and opens ours.
        if (std::filesystem::exists(file, ec))
            return false;
        std::filesystem::rename(made.path(), file, ec);
        if (ec)
            throw HistoryError("cannot put the new history file in place: " + ec.message());
        made.release();
        return true;
    } catch (const FileError& e) {
        throw HistoryError(e.what());
    }
}

} // namespace kvt
