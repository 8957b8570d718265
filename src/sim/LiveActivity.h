#pragma once
// What goes on at the simulated panel while it is watched: zones that open and close, a battery
// that drifts, time zones that come and go, key presses at two keypads, and the areas, outputs
// and bypasses that the real-time monitor's actions change.

#include "monitor/KeypadRecordLayout.h"
#include "monitor/LiveStateLayout.h"

#include <array>
#include <cstdint>
#include <span>

namespace kvt {

class LiveActivity {
public:
    void tick();

    std::array<uint8_t, livestate::kSize> liveState() const;
    std::array<uint8_t, keyhistory::kSize> keyHistory() const;
    std::array<uint8_t, keypadstatus::kSize> keypadStatus(uint8_t keypad) const;

    // The nine bytes of an action; fewer are ignored.
    void apply(std::span<const uint8_t> action);

    uint8_t areaState(size_t area) const { return areas_[area]; }
    uint8_t outputs() const { return outputs_; }
    uint16_t bypassed() const { return bypassed_; }

private:
    void pressKey();

    uint64_t ticks_ = 0;
    std::array<uint8_t, livestate::kAreaCount> areas_{};
    uint8_t outputs_ = 0;
    uint16_t bypassed_ = 0;
    std::array<uint8_t, keyhistory::kEntryCount> keyCodes_{};
    std::array<uint8_t, keyhistory::kEntryCount> keypads_{};
    uint8_t start_ = 0;
    uint32_t presses_ = 0;
};

} // namespace kvt
