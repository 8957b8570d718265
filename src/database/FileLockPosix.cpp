#include "database/FileLock.h"

#include "util/FileIo.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kvt {
namespace {

// How long to wait between two tries while another holder has the lock.
constexpr long kRetryNanoseconds = 20'000'000;

} // namespace

struct FileLock::Handle {
    int fd = -1;
};

FileLock::FileLock(const std::filesystem::path& lockFile) : handle_(std::make_unique<Handle>())
{
    handle_->fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (handle_->fd < 0)
        throw FileError("cannot open the lock file " + lockFile.string() + ": " + std::strerror(errno));
}

FileLock::~FileLock() { ::close(handle_->fd); }

bool FileLock::acquire(std::chrono::milliseconds patience)
{
    // flock, not fcntl: its locks belong to the open file, so two objects of one program
    // exclude each other as two programs do.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(handle_->fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw FileError(std::string("cannot lock the customer database: ") + std::strerror(errno));
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        const timespec pause{0, kRetryNanoseconds};
        ::nanosleep(&pause, nullptr);
    }
}

void FileLock::release() { ::flock(handle_->fd, LOCK_UN); }

} // namespace kvt
