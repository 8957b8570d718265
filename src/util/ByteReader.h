#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kvt {

// A cursor over bytes that refuses to read past the end instead of returning short data.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t position() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    std::span<const uint8_t> take(size_t count);
    std::span<const uint8_t> rest();
    // A zero-terminated text of at most maxLength characters; the terminator is consumed.
    std::string zeroTerminated(size_t maxLength, const char* what);

private:
    void need(size_t count) const;

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

} // namespace kvt
