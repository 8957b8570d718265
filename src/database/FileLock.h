#pragma once
// An exclusive advisory lock on a file, held between acquire() and release(). Two programs
// (or two objects in one program) that lock the same file exclude each other. The platform's
// implementation is chosen by the build, not by the code.

#include <chrono>
#include <filesystem>
#include <memory>

namespace kvt {

class FileLock {
public:
    // Opens the lock file, creating it when missing; FileError when it cannot.
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits at most `patience` for the lock; false when another holder kept it all that time.
    bool acquire(std::chrono::milliseconds patience);
    void release();

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

} // namespace kvt
