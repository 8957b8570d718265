#pragma once
// The live windows the protocol feeds: which one is open (at most one), what its requests carry
// (the action record, the keypad asked about) and the replies decoded for it. A reply whose
// window is not open is dropped.

#include "monitor/ActionRecord.h"
#include "monitor/LiveStateLayout.h"
#include "protocol/MonitorViews.h"

#include <array>
#include <cstdint>
#include <span>

namespace kvt {

class MonitorFeed {
public:
    void openRealTime(RealTimeMonitorView& view);
    void openKeypad(KeypadMonitorView& view);
    void close();

    void setAction(const ActionRecord& record) { action_ = record; }
    // False, and nothing kept, for a byte that names no keypad.
    bool setKeypad(uint8_t keypad);
    const ActionRecord& action() const { return action_; }
    uint8_t keypad() const { return keypad_; }

    void liveState(std::span<const uint8_t> reply);
    // True when the real-time monitor is open: its polling of the live state resumes.
    bool actionDone();
    void keyHistory(std::span<const uint8_t> reply);
    void keypadStatus(std::span<const uint8_t> reply);

    // The last live-state record the real-time monitor was given.
    const std::array<uint8_t, livestate::kSize>& liveRecord() const { return liveRecord_; }

private:
    RealTimeMonitorView* realTime_ = nullptr;
    KeypadMonitorView* keypadView_ = nullptr;
    ActionRecord action_{};
    uint8_t keypad_ = 0;
    std::array<uint8_t, livestate::kSize> liveRecord_{};
};

} // namespace kvt
