#pragma once
// The container's field codings: signed 32-bit little-endian numbers, IEEE-754 doubles stored
// little-endian, and NUL-padded texts read up to the first NUL or the field's end.

#include "util/LittleEndian.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvt::container_bytes {

inline std::int32_t getI32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::int32_t>(readU32(bytes, at));
}

inline void putI32(std::span<std::uint8_t> bytes, std::size_t at, std::int32_t value)
{
    writeU32(bytes, at, static_cast<std::uint32_t>(value));
}

inline double getDouble(std::span<const std::uint8_t> bytes, std::size_t at)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    return std::bit_cast<double>(v);
}

inline void putDouble(std::span<std::uint8_t> bytes, std::size_t at, double value)
{
    const auto v = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::string getText(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width)
{
    const auto field = bytes.subspan(at, width);
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

// Writes the text NUL-padded to width; a longer text keeps its first width characters.
inline void putText(std::span<std::uint8_t> bytes, std::size_t at, std::size_t width, std::string_view text)
{
    const std::size_t count = std::min(width, text.size());
    std::copy_n(text.begin(), count, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + count), width - count, std::uint8_t{0});
}

} // namespace kvt::container_bytes
