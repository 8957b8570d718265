#pragma once
// The panel's live state, the 43 data bytes of its `M` reply:
//
//   0      outputs: bit n = output n+1 on
//   1..3   areas A, B, C: one state byte each
//   4      time zones: bit n = time zone n+1 active
//   5..20  zones 1 to 16: one state byte each
//   21..36 tamper inputs 1 to 16: one state byte each
//   37     battery voltage in twelfths of a volt
//   38     system flags (kSystem* bits)
//   39     alarm flags (kAlarm* bits)
//   40..41 bypass map, low byte first: bit n = zone n+1 bypassed
//   42     not used

#include <cstddef>
#include <cstdint>

namespace kvt::livestate {

inline constexpr size_t kOutputsOffset = 0;
inline constexpr size_t kAreasOffset = 1;
inline constexpr size_t kTimeZonesOffset = 4;
inline constexpr size_t kZonesOffset = 5;
inline constexpr size_t kTampersOffset = 21;
inline constexpr size_t kBatteryOffset = 37;
inline constexpr size_t kSystemFlagsOffset = 38;
inline constexpr size_t kAlarmFlagsOffset = 39;
inline constexpr size_t kBypassMapOffset = 40;
inline constexpr size_t kSize = 43;

inline constexpr size_t kAreaCount = 3;
inline constexpr size_t kZoneCount = 16;
inline constexpr size_t kTamperCount = 16;
inline constexpr size_t kOutputCount = 8;
inline constexpr size_t kTimeZoneCount = 8;

// Bits of the byte at kSystemFlagsOffset.
inline constexpr unsigned kSystemMainsFailBit = 0;
inline constexpr unsigned kSystemLowBatteryBit = 1;
inline constexpr unsigned kSystemPanelTamperBit = 2;
inline constexpr unsigned kSystemLineFailureBit = 5;
inline constexpr unsigned kSystemCallFailureBit = 6;

// Bits of the byte at kAlarmFlagsOffset.
inline constexpr unsigned kAlarmPanelTamperAlarmBit = 4;
inline constexpr unsigned kAlarmKeypadTamperBit = 5;
inline constexpr unsigned kAlarmPanicBit = 7;

// Bits of a zone's state byte.
inline constexpr unsigned kZoneOnBit = 1;
inline constexpr unsigned kZoneAlarmBit = 2;
inline constexpr unsigned kZone24HourAlarmBit = 3;
inline constexpr unsigned kZoneEntryTimingBit = 4;
inline constexpr unsigned kZoneBypassedBit = 7;

// Bits of a tamper input's state byte.
inline constexpr unsigned kTamperOnBit = 1;
inline constexpr unsigned kTamperRadioBit = 3;
inline constexpr unsigned kTamperFaultBit = 4;
inline constexpr unsigned kTamperAlarmBit = 5;

// Bits of an area's state byte; either exit-timing bit means exit timing.
inline constexpr unsigned kAreaExitTimingBit = 2;
inline constexpr unsigned kAreaExitTimingOtherBit = 4;
inline constexpr unsigned kAreaStayBit = 3;
inline constexpr unsigned kAreaArmedBit = 5;

static_assert(kAreasOffset + kAreaCount == kTimeZonesOffset);
static_assert(kZonesOffset + kZoneCount == kTampersOffset);
static_assert(kTampersOffset + kTamperCount == kBatteryOffset);
static_assert(kBypassMapOffset + 2 + 1 == kSize);
static_assert(kSize == 43);

} // namespace kvt::livestate
