#pragma once
// The bytes of a frame on the serial line, both directions:
//
//   0     lead-in 0x1B
//   1     direction: 0x6A program -> panel, 0xA6 panel -> program
//   2     length L = 7 + number of data bytes (the frame without its FCS)
//   3     command letter
//   4..5  panel memory address, low byte first
//   6     count (bytes that follow, or bytes asked for in a read request)
//   7..   data, 0 to 64 bytes
//   L..   FCS: complement of the CRC register over bytes 0..L-1, low byte first
//
// No byte stuffing and no end marker: the length byte alone delimits a frame.

#include <cstddef>
#include <cstdint>

namespace kvt::frame {

inline constexpr uint8_t kLeadIn = 0x1B;

enum class Direction : uint8_t {
    ToPanel = 0x6A,
    FromPanel = 0xA6,
};

inline constexpr size_t kLeadInOffset = 0;
inline constexpr size_t kDirectionOffset = 1;
inline constexpr size_t kLengthOffset = 2;
inline constexpr size_t kCommandOffset = 3;
inline constexpr size_t kAddressOffset = 4;
inline constexpr size_t kCountOffset = 6;
inline constexpr size_t kDataOffset = 7;

inline constexpr size_t kHeaderSize = 7;
inline constexpr size_t kFcsSize = 2;
inline constexpr size_t kMaxData = 64;
// Memory writes from the program carry fewer bytes than a frame could.
inline constexpr size_t kMaxWriteData = 32;

inline constexpr size_t kMinFrameSize = kHeaderSize + kFcsSize;
inline constexpr size_t kMaxFrameSize = kHeaderSize + kMaxData + kFcsSize;
// Bounds of the length byte: anything outside can never complete a frame.
inline constexpr size_t kMinLength = kHeaderSize;
inline constexpr size_t kMaxLength = kHeaderSize + kMaxData;

static_assert(kDataOffset == kHeaderSize);
static_assert(kCountOffset + 1 == kDataOffset);
static_assert(kHeaderSize == 7);
static_assert(kMinFrameSize == 9);
static_assert(kMaxFrameSize == 73);
static_assert(kMaxLength == 71);
static_assert(kMaxWriteData <= kMaxData);

} // namespace kvt::frame
