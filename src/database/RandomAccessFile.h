#pragma once
// The container is written in place, block by block, so it needs a file it can read and write
// at any offset. Tests use an in-memory file, the program a disk file, through this interface.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kvt {

class RandomAccessFile {
public:
    virtual ~RandomAccessFile() = default;

    virtual std::uint64_t size() const = 0;
    // Reads up to out.size() bytes at offset; returns how many were there (fewer at the end).
    virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
    // Writes at offset; writing past the end lengthens the file, a gap reading as zeros.
    virtual void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
    // Hands what was written to the operating system.
    virtual void flush() = 0;
};

} // namespace kvt
