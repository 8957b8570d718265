/*
 * Builds a byte sequence at the end of one vector, the wider numbers being composed from the
 * narrower ones, low half first. Nothing is padded or prefixed with a length.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kvt {

// Appends little-endian numbers and raw runs to a growing buffer.
class ByteWriter {
public:
    void u8(uint8_t v) { bytes_.push_back(v); }
    void u16(uint16_t v)
    {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    // 0x12345678 goes out as 78 56 34 12.
    void u32(uint32_t v)
    {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    void bytes(std::span<const uint8_t> run) { bytes_.insert(bytes_.end(), run.begin(), run.end()); }
    void text(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    void zeroTerminated(std::string_view s)
    {
        text(s);
        u8(0);
    }

    const std::vector<uint8_t>& data() const { return bytes_; }
    // Moves the buffer out without copying, so call it last.
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace kvt
