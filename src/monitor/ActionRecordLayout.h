#pragma once
// The 9 data bytes of the `p` command, all zero before they are built:
//
//   0     disarm: bits 0-2 areas A-C; with any of them, bits 4 and 6 as well
//   1     arm: bits 0-2 areas A-C; with any of them, bit 3 as well
//   2     stay-arm: bits 0-2 areas A-C; with any of them, bit 5 as well
//   3     outputs to switch on: bit n = output n+1
//   4     outputs to switch off: bit n = output n+1
//   5..6  zones to bypass, low byte first: bit n = zone n+1
//   7..8  zones whose bypass is removed, low byte first: bit n = zone n+1

#include <cstddef>
#include <cstdint>

namespace kvt::action {

inline constexpr size_t kDisarmOffset = 0;
inline constexpr size_t kArmOffset = 1;
inline constexpr size_t kStayOffset = 2;
inline constexpr size_t kOutputsOnOffset = 3;
inline constexpr size_t kOutputsOffOffset = 4;
inline constexpr size_t kBypassOffset = 5;
inline constexpr size_t kUnbypassOffset = 7;
inline constexpr size_t kSize = 9;

// The marker bits that go with any area bit of their byte.
inline constexpr uint8_t kDisarmMarker = (1u << 4) | (1u << 6);
inline constexpr uint8_t kArmMarker = 1u << 3;
inline constexpr uint8_t kStayMarker = 1u << 5;

static_assert(kUnbypassOffset + 2 == kSize);
static_assert(kSize == 9);

} // namespace kvt::action
