#pragma once
#include "database/RandomAccessFile.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace kvt {

// A file on disk. Failures of the operating system's file calls are thrown as
// std::system_error naming the file.
class DiskFile : public RandomAccessFile {
public:
    // Opens an existing file for reading and writing.
    static std::unique_ptr<DiskFile> openExisting(const std::string& path);
    // Creates the file, replacing any file of that name, for reading and writing.
    static std::unique_ptr<DiskFile> create(const std::string& path);

    ~DiskFile() override;
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;

    std::uint64_t size() const override;
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override;
    void flush() override;

    const std::string& path() const { return path_; }

private:
    DiskFile(std::FILE* file, std::string path);
    [[noreturn]] void fail(const char* what) const;
    void seek(std::uint64_t offset);

    std::FILE* file_;
    std::string path_;
    // Where the stream stands after the last read or write, so that reading a structure's runs
    // one after another does not seek before each; unknown after anything else.
    mutable std::optional<std::uint64_t> position_;
};

} // namespace kvt
