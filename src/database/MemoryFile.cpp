/*
 * Serves reads and writes at any offset from a byte vector held by shared pointer, so other
 * holders of the pointer see each write at once.
 */
#include "database/MemoryFile.h"

#include <algorithm>
#include <stdexcept>

namespace kvt {

MemoryFile::MemoryFile() : bytes_(std::make_shared<Bytes>()) {}

MemoryFile::MemoryFile(std::shared_ptr<Bytes> bytes) : bytes_(std::move(bytes))
{
    if (!bytes_)
        throw std::invalid_argument("a memory file needs a buffer");
}

std::uint64_t MemoryFile::size() const { return bytes_->size(); }

std::size_t MemoryFile::readAt(std::uint64_t offset, std::span<std::uint8_t> out)
{
    // Checked first, as the subtraction below would wrap for an offset past the end.
    if (offset >= bytes_->size())
        return 0;
    // With 10 bytes held, a read of 8 at offset 6 copies 4.
    const std::size_t count = std::min<std::uint64_t>(out.size(), bytes_->size() - offset);
    std::copy_n(bytes_->begin() + static_cast<std::ptrdiff_t>(offset), count, out.begin());
    return count;
}

void MemoryFile::writeAt(std::uint64_t offset, std::span<const std::uint8_t> data)
{
    const std::uint64_t end = offset + data.size();
    if (end > bytes_->max_size())
        throw std::length_error("a memory file cannot grow that large");
    // Writing 2 bytes at offset 10 of a 4-byte file makes it 12 bytes long.
    if (end > bytes_->size())
        bytes_->resize(static_cast<std::size_t>(end), 0);
    std::copy(data.begin(), data.end(), bytes_->begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace kvt
