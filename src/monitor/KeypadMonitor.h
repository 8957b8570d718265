#pragma once
// The keypad monitor's choice of keypad and the polls it asks for: `L` continuously, and
// while a keypad is chosen `L` and `K` in turn, the chosen keypad being the `K` data byte.

#include <cstdint>
#include <optional>

namespace kvt {

class KeypadMonitor {
public:
    static constexpr uint8_t kNoMonitor = 0;
    static constexpr uint8_t kLastKeypad = 8;

    // A position of the "Keypad Status" group: 0 ("No Monitor") or keypad 1 to 8; others
    // are refused with std::out_of_range. True when `K` is to be requested at once.
    bool select(unsigned position);
    uint8_t selected() const { return selected_; }
    bool monitoring() const { return selected_ != kNoMonitor; }

    // The data byte of the `K` request.
    uint8_t statusRequestByte() const { return selected_; }

    // After an `L` reply: `K` while a keypad is chosen; nothing otherwise (the `L` poll goes on).
    std::optional<char> commandAfterHistory() const;
    // After a `K` reply: always `L`. Its status is shown only while a keypad is still chosen.
    char commandAfterStatus() const { return 'L'; }
    bool showsStatus() const { return monitoring(); }

private:
    uint8_t selected_ = kNoMonitor;
};

} // namespace kvt
