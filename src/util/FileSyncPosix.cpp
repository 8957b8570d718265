/*
 * Syncs a file through a descriptor of its own, opened read-only, which is enough for fsync.
 */
#include "util/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace kvt {

bool syncFile(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed fsync.
    return ::close(fd) == 0 && ok;
}

} // namespace kvt
