/*
 * Simulates a panel's visible activity from one tick counter and a few stored fields. Zones, time
 * zones and battery have no state of their own: liveState() works them out from ticks_ when asked,
 * so reading changes nothing. Key presses are stored in a ring that tick() fills and that
 * keyHistory() and keypadStatus() both read. Areas, outputs and bypasses change only through
 * apply() and show in the next liveState().
 */
#include "sim/LiveActivity.h"

#include "monitor/ActionRecordLayout.h"
#include "util/LittleEndian.h"

namespace kvt {

namespace {

// Ticks between changes: a zone walks every 2 s, a key is pressed every 1.5 s, the battery
// moves every 5 s and a time zone changes every 10 s.
constexpr uint64_t kZoneStepTicks = 36;
constexpr uint64_t kKeyStepTicks = 27;
constexpr uint64_t kBatteryStepTicks = 91;
constexpr uint64_t kTimeZoneStepTicks = 182;

// The reading climbs from 162 to 167, then falls back to 162.
constexpr uint8_t kBatteryLowest = 162; // 13.50 V in twelfths
constexpr uint8_t kBatterySteps = 6;

// A user keying a code and arming, then the same at a second keypad.
constexpr std::array<uint8_t, 6> kKeyScript{1, 2, 3, 4, 17, 13};
constexpr uint8_t kActiveKeypads = 2;

constexpr uint8_t bit(unsigned n) { return static_cast<uint8_t>(1u << n); }

} // namespace

void LiveActivity::tick()
{
    ++ticks_;
    if (ticks_ % kKeyStepTicks == 0)
        pressKey();
}

void LiveActivity::pressKey()
{
    // The ring fills backwards, so start_ is the newest entry and older ones follow it. Adding the
    // count before taking 1 away lets slot 0 step to the last slot instead of below zero.
    start_ = static_cast<uint8_t>((start_ + keyhistory::kEntryCount - 1) % keyhistory::kEntryCount);
    keyCodes_[start_] = kKeyScript[presses_ % kKeyScript.size()];
    // Presses 0 to 5 belong to keypad 1, 6 to 11 to keypad 2, and press 12 starts again at keypad
    // 1.
    keypads_[start_] = static_cast<uint8_t>(presses_ / kKeyScript.size() % kActiveKeypads + 1);
    ++presses_;
}

std::array<uint8_t, livestate::kSize> LiveActivity::liveState() const
{
    using namespace livestate;
    std::array<uint8_t, kSize> s{};
    s[kOutputsOffset] = outputs_;
    for (size_t a = 0; a < kAreaCount; ++a)
        s[kAreasOffset + a] = areas_[a];
    s[kTimeZonesOffset] = bit(static_cast<unsigned>(ticks_ / kTimeZoneStepTicks % kTimeZoneCount));
    const size_t walking = ticks_ / kZoneStepTicks % kZoneCount;
    for (size_t z = 0; z < kZoneCount; ++z) {
        uint8_t state = z == walking ? bit(kZoneOnBit) : 0;
        if (bypassed_ & (1u << z))
            state |= bit(kZoneBypassedBit);
        s[kZonesOffset + z] = state;
    }
    // Ticks 0 to 90 give 162 and tick 91 gives 163; after 546 ticks the cycle restarts.
    s[kBatteryOffset] = static_cast<uint8_t>(kBatteryLowest + ticks_ / kBatteryStepTicks % kBatterySteps);
    writeU16(s, kBypassMapOffset, bypassed_);
    return s;
}

std::array<uint8_t, keyhistory::kSize> LiveActivity::keyHistory() const
{
    using namespace keyhistory;
    std::array<uint8_t, kSize> h{};
    h[kStartOffset] = start_;
    for (size_t i = 0; i < kEntryCount; ++i) {
        h[kKeyCodesOffset + i] = keyCodes_[i];
        h[kKeypadsOffset + i] = keypads_[i];
    }
    return h;
}

std::array<uint8_t, keypadstatus::kSize> LiveActivity::keypadStatus(uint8_t keypad) const
{
    using namespace keypadstatus;
    std::array<uint8_t, kSize> k{};
    k[kKeypadOffset] = keypad;
    // A keypad that is not there gets its number back with the rest zero, so its alive bit stays
    // clear.
    if (keypad == 0 || keypad > kActiveKeypads)
        return k;
    k[kFlagsOffset] = bit(kAliveBit);
    uint8_t pointer = 0;
    // Collects this keypad's keys newest first, until the buffer is full. Slots not yet used hold
    // keypad 0, which was turned away above, so they never match.
    for (size_t i = 0; i < keyCodes_.size() && pointer < kBufferSize; ++i) {
        const size_t entry = (start_ + i) % keyCodes_.size();
        if (keypads_[entry] == keypad)
            k[kBufferOffset + pointer++] = keyCodes_[entry];
    }
    k[kPointerOffset] = pointer;
    writeU16(k, kInputBitsOffset, static_cast<uint16_t>(1u << (ticks_ / kKeyStepTicks % 16)));
    writeU16(k, kValueOffset, static_cast<uint16_t>(presses_));
    return k;
}

void LiveActivity::apply(std::span<const uint8_t> action)
{
    using namespace livestate;
    if (action.size() < action::kSize)
        return;
    // The order decides when an area is named more than once: arm overrides disarm, and stay
    // overrides both.
    for (size_t a = 0; a < kAreaCount; ++a) {
        const uint8_t area = bit(static_cast<unsigned>(a));
        if (action[action::kDisarmOffset] & area)
            areas_[a] = 0;
        if (action[action::kArmOffset] & area)
            areas_[a] = bit(kAreaArmedBit);
        if (action[action::kStayOffset] & area)
            areas_[a] = bit(kAreaStayBit);
    }
    // Off is applied after on, so an output named in both ends up off.
    outputs_ = static_cast<uint8_t>((outputs_ | action[action::kOutputsOnOffset]) & ~action[action::kOutputsOffOffset]);
    // Unbypass wins in the same way: 0x0001 with bypass 0x0006 and unbypass 0x0002 becomes 0x0005.
    bypassed_ = static_cast<uint16_t>((bypassed_ | readU16(action, action::kBypassOffset)) &
                                      ~readU16(action, action::kUnbypassOffset));
}

} // namespace kvt
