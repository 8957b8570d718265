#pragma once
// The panel's event buffer as it is read from the panel (and carried by event files):
//
//   0          status byte; not interpreted here, set to 0 after a Clear
//   1          ring position: the slot the panel writes next (0 to 255)
//   2 + 7k     ring slot k, k = 0..255, one event record each
//
// One event record (7 bytes):
//
//   0     event code, 1 to 101; 0 = empty slot
//   1     area number (1 = A, 2 = B, ...)
//   2     item number: zone, user, keypad, ... as the event's text says
//   3..4  time, low byte first: bits 0-4 seconds / 2, bits 5-15 minutes since midnight
//   5..6  date, low byte first: bits 0-4 day, bits 5-8 month, bits 9-15 two-digit year

#include <array>
#include <cstddef>
#include <cstdint>

namespace kvt::eventbuf {

inline constexpr size_t kStatusOffset = 0;
inline constexpr size_t kRingPositionOffset = 1;
inline constexpr size_t kRingOffset = 2;
inline constexpr size_t kSlotCount = 256;
inline constexpr size_t kRecordSize = 7;
inline constexpr size_t kBufferSize = kRingOffset + kSlotCount * kRecordSize;

inline constexpr size_t kCodeOffset = 0;
inline constexpr size_t kAreaOffset = 1;
inline constexpr size_t kItemOffset = 2;
inline constexpr size_t kTimeOffset = 3;
inline constexpr size_t kDateOffset = 5;

inline constexpr uint8_t kEmptySlotCode = 0;

// Bit fields of the time word.
inline constexpr unsigned kHalfSecondsBits = 5;
inline constexpr uint16_t kHalfSecondsMask = 0x1F;

// Bit fields of the date word.
inline constexpr unsigned kMonthShift = 5;
inline constexpr unsigned kYearShift = 9;
inline constexpr uint16_t kDayMask = 0x1F;
inline constexpr uint16_t kMonthMask = 0x0F;
inline constexpr uint16_t kYearMask = 0x7F;

inline constexpr size_t slotOffset(size_t slot) { return kRingOffset + slot * kRecordSize; }

static_assert(kRecordSize == 7);
static_assert(kBufferSize == 1794);
static_assert(kDateOffset + 2 == kRecordSize);
static_assert(slotOffset(kSlotCount) == kBufferSize);

} // namespace kvt::eventbuf

namespace kvt {

// The buffer as the link fills it and the event files carry it.
using EventBuffer = std::array<uint8_t, eventbuf::kBufferSize>;

} // namespace kvt
