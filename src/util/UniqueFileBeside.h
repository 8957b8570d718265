#pragma once
// A new, empty file beside a target, under a name no other process can be given at the same time
// ("history.sqlite.new-1f3a9c07"). Whole-file writes are prepared in one and then moved into place;
// a fixed temporary name would let two programs writing the same target spoil each other's copy.

#include <filesystem>
#include <string_view>

namespace kvt {

// Creates the file exclusively; FileError when no such file can be made in the target's folder.
std::filesystem::path createUniqueFileBeside(const std::filesystem::path& target, std::string_view tag);

// Removes the file (and nothing else) when it goes, unless released.
class UniqueFileBeside {
public:
    UniqueFileBeside(const std::filesystem::path& target, std::string_view tag)
        : path_(createUniqueFileBeside(target, tag))
    {
    }
    ~UniqueFileBeside();
    UniqueFileBeside(const UniqueFileBeside&) = delete;
    UniqueFileBeside& operator=(const UniqueFileBeside&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void release() { path_.clear(); }

private:
    std::filesystem::path path_;
};

} // namespace kvt
