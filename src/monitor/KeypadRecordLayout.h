#pragma once
// The keypad monitor's two records.
//
// Key history, the 33 data bytes of the `L` reply:
//   0      start position: the entry (0 to 15) shown on the first line
//   1..16  key codes of entries 0 to 15
//   17..32 keypad numbers of entries 0 to 15; 0 marks an empty entry
//
// Keypad status, the 42 data bytes of the `K` reply:
//   0      keypad number
//   1..2   not used
//   3      flags: bit 0 "Alive", bit 2 "Walking", bit 3 "Input Done"
//   4..19  the keypad's input buffer
//   20     buffer pointer
//   21..37 not used
//   38..39 input bits, low byte first
//   40..41 value, low byte first

#include <cstddef>

namespace kvt::keyhistory {

inline constexpr size_t kStartOffset = 0;
inline constexpr size_t kKeyCodesOffset = 1;
inline constexpr size_t kKeypadsOffset = 17;
inline constexpr size_t kEntryCount = 16;
inline constexpr size_t kSize = 33;

static_assert(kKeyCodesOffset + kEntryCount == kKeypadsOffset);
static_assert(kKeypadsOffset + kEntryCount == kSize);

} // namespace kvt::keyhistory

namespace kvt::keypadstatus {

inline constexpr size_t kKeypadOffset = 0;
inline constexpr size_t kFlagsOffset = 3;
inline constexpr size_t kBufferOffset = 4;
inline constexpr size_t kBufferSize = 16;
inline constexpr size_t kPointerOffset = 20;
inline constexpr size_t kInputBitsOffset = 38;
inline constexpr size_t kValueOffset = 40;
inline constexpr size_t kSize = 42;

inline constexpr unsigned kAliveBit = 0;
inline constexpr unsigned kWalkingBit = 2;
inline constexpr unsigned kInputDoneBit = 3;

static_assert(kBufferOffset + kBufferSize == kPointerOffset);
static_assert(kValueOffset + 2 == kSize);

} // namespace kvt::keypadstatus
