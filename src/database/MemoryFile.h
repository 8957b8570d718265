#pragma once
#include "database/RandomAccessFile.h"

#include <memory>
#include <vector>

namespace kvt {

// A file held in memory. The bytes are shared, so whoever made the file can still look at
// them after the container that wrote them is gone.
class MemoryFile : public RandomAccessFile {
public:
    using Bytes = std::vector<std::uint8_t>;

    MemoryFile();
    explicit MemoryFile(std::shared_ptr<Bytes> bytes);

    std::uint64_t size() const override;
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override;
    void flush() override {}

    const std::shared_ptr<Bytes>& bytes() const { return bytes_; }

private:
    std::shared_ptr<Bytes> bytes_;
};

} // namespace kvt
