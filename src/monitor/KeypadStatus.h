#pragma once
// One keypad's input state, from a `K` reply, and the six status labels shown for it.

#include "monitor/KeypadTexts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace kvt {

struct KeypadStatus {
    uint8_t keypad = 0;
    bool alive = false;
    bool walking = false;
    bool inputDone = false;
    std::array<uint8_t, 16> buffer{};
    uint8_t pointer = 0;
    uint16_t inputBits = 0;
    uint16_t value = 0;

    bool operator==(const KeypadStatus&) const = default;
};

// Refuses a reply shorter than 42 bytes with FormatError; bytes beyond are not read.
KeypadStatus decodeKeypadStatus(std::span<const uint8_t> reply);

struct KeypadStatusLabels {
    std::string keypad;  // "Keypad 3"
    std::string flags;   // "Flags: Alive Walking Input Done", set flags only
    std::string buffer;  // "Buffer = " and 32 upper-case hexadecimal digits
    std::string pointer; // "Pointer = 7"
    std::string value;   // "Value = 1234"
    std::string bits;    // "Bits =" and " 1" / " 0" for bits 15 down to 0

    bool operator==(const KeypadStatusLabels&) const = default;
};

KeypadStatusLabels keypadStatusLabels(const KeypadStatus& status, const KeypadTexts& texts);

} // namespace kvt
