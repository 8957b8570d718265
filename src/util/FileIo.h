#pragma once
// Whole-file reads and writes. A write goes to a temporary file beside the target, is
// flushed to the disk and then renamed over it, so the target is either the old file or
// the new one, never a half-written mix.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvt {

// The message says what failed; callers add the file name.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& reason) : std::runtime_error(reason) {}
};

// The file name's extension in lower case (".c16"); file kinds are told by it without regard to case.
std::string lowerCaseExtension(const std::filesystem::path& path);

// Refuses files larger than `maxBytes` so that a wrong path cannot exhaust memory.
std::vector<uint8_t> readWholeFile(const std::filesystem::path& path, size_t maxBytes = 64u << 20);
void writeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace kvt
