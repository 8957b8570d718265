#pragma once
// Which file a path names at the moment: it changes when the file is replaced (renamed over or
// deleted and created again), even when its size and contents stay the same.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kvt {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Nothing when the path names no file.
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

} // namespace kvt
