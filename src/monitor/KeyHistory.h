#pragma once
// The last 16 key presses the panel received, from an `L` reply, and the 16 lines the
// keypad monitor shows for them.

#include "monitor/KeypadTexts.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvt {

struct KeyHistory {
    uint8_t start = 0;
    std::array<uint8_t, 16> keyCodes{};
    std::array<uint8_t, 16> keypads{};

    bool operator==(const KeyHistory&) const = default;
};

// Refuses a reply shorter than 33 bytes with FormatError; bytes beyond are not read.
KeyHistory decodeKeyHistory(std::span<const uint8_t> reply);

// Line i shows entry (start + i) mod 16: the keypad number, 13 spaces and the key's name;
// an entry whose keypad number is 0 is an empty line. A start position above 15 is taken
// modulo 16, as the walk itself is.
std::array<std::string, 16> keyHistoryLines(const KeyHistory& history, const KeypadTexts& texts);

// The column where the lines' key names begin, for a one-digit keypad number.
inline constexpr size_t kKeyNameColumn = 14;

// The heading over the lines ("Keypad                    Key"), its last word moved to stand
// over the key names: the blanks before it are made as many as that column needs (at least one).
// A heading of one word is left as it is.
std::string keyHistoryHeading(std::string_view heading);

} // namespace kvt
