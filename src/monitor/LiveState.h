#pragma once
// The panel's live state decoded from an `M` reply. State bytes of zones, tampers and
// areas are kept whole: their lights are read from them (IndicatorLights.h).

#include <array>
#include <cstdint>
#include <span>

namespace kvt {

struct SystemAlarms {
    bool mainsFail = false;
    bool lowBattery = false;
    bool panelTamper = false;
    bool lineFailure = false;
    bool callFailure = false;
    // The panel tamper is shown in the alarm colour rather than as merely on.
    bool panelTamperAlarm = false;
    bool keypadTamper = false;
    bool panic = false;

    bool operator==(const SystemAlarms&) const = default;
};

struct LiveState {
    std::array<bool, 8> outputs{};
    std::array<uint8_t, 3> areas{};
    std::array<bool, 8> timeZones{};
    std::array<uint8_t, 16> zones{};
    std::array<uint8_t, 16> tampers{};
    std::array<bool, 16> bypassed{};
    uint8_t batteryTwelfths = 0;
    SystemAlarms alarms;

    bool operator==(const LiveState&) const = default;
};

// Refuses a reply shorter than 43 bytes with FormatError; bytes beyond are not read.
LiveState decodeLiveState(std::span<const uint8_t> reply);

} // namespace kvt
