/*
 * Unpacks the panel's live state reply into a LiveState. On/off items become bool arrays, while
 * area, zone and tamper bytes are kept raw for the light functions to interpret.
 */
#include "monitor/LiveState.h"

#include "monitor/Bits.h"
#include "monitor/LiveStateLayout.h"
#include "util/FormatError.h"
#include "util/LittleEndian.h"

#include <string>

namespace kvt {

namespace {

// Element n takes bit n, so value 5 sets elements 0 and 2; bits from N upwards are ignored. N must
// not exceed 32, the width of the value.
template <size_t N>
std::array<bool, N> bitsOf(uint32_t value)
{
    std::array<bool, N> bits{};
    for (unsigned n = 0; n < N; ++n)
        bits[n] = testBit(value, n);
    return bits;
}

// Does no length check of its own; the caller must have verified the reply first.
template <size_t N>
std::array<uint8_t, N> bytesAt(std::span<const uint8_t> reply, size_t offset)
{
    std::array<uint8_t, N> bytes{};
    for (size_t i = 0; i < N; ++i)
        bytes[i] = reply[offset + i];
    return bytes;
}

} // namespace

LiveState decodeLiveState(std::span<const uint8_t> reply)
{
    using namespace livestate;
    // Must come before any field is read, as the helpers rely on it.
    if (reply.size() < kSize)
        throw FormatError("the live state reply has " + std::to_string(reply.size()) + " bytes instead of " +
                          std::to_string(kSize));

    LiveState state;
    state.outputs = bitsOf<kOutputCount>(reply[kOutputsOffset]);
    state.areas = bytesAt<kAreaCount>(reply, kAreasOffset);
    state.timeZones = bitsOf<kTimeZoneCount>(reply[kTimeZonesOffset]);
    state.zones = bytesAt<kZoneCount>(reply, kZonesOffset);
    state.tampers = bytesAt<kTamperCount>(reply, kTampersOffset);
    // One bit per zone, spread over two bytes, hence the 16-bit read.
    state.bypassed = bitsOf<kZoneCount>(readU16(reply, kBypassMapOffset));
    state.batteryTwelfths = reply[kBatteryOffset];

    // The panel tamper condition and its alarm come from different bytes; panelTamperLight later
    // combines them.
    const uint8_t system = reply[kSystemFlagsOffset];
    const uint8_t alarm = reply[kAlarmFlagsOffset];
    state.alarms.mainsFail = testBit(system, kSystemMainsFailBit);
    state.alarms.lowBattery = testBit(system, kSystemLowBatteryBit);
    state.alarms.panelTamper = testBit(system, kSystemPanelTamperBit);
    state.alarms.lineFailure = testBit(system, kSystemLineFailureBit);
    state.alarms.callFailure = testBit(system, kSystemCallFailureBit);
    state.alarms.panelTamperAlarm = testBit(alarm, kAlarmPanelTamperAlarmBit);
    state.alarms.keypadTamper = testBit(alarm, kAlarmKeypadTamperBit);
    state.alarms.panic = testBit(alarm, kAlarmPanicBit);
    return state;
}

} // namespace kvt
