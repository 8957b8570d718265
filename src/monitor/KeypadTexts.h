#pragma once
// The keypad monitor's hidden text list: the names of key codes 0 to 55, then the words of
// the status labels. Positions are fixed; a language file may replace any text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvt {

class KeypadTexts {
public:
    static constexpr size_t kKeyNameCount = 56;
    static constexpr size_t kKeypad = 56;
    static constexpr size_t kFlags = 57;
    static constexpr size_t kAlive = 58;
    static constexpr size_t kWalking = 59;
    static constexpr size_t kInputDone = 60;
    static constexpr size_t kBuffer = 61;
    static constexpr size_t kPointer = 62;
    static constexpr size_t kValue = 63;
    static constexpr size_t kBits = 64;
    static constexpr size_t kCount = 65;

    KeypadTexts();

    static std::string_view defaultText(size_t index);

    // Positions beyond the list are refused with std::out_of_range.
    const std::string& text(size_t index) const;
    void setText(size_t index, std::string text);

    // The key's name; key codes 56 and up have none and show as the code in decimal.
    std::string keyName(uint8_t keyCode) const;

private:
    std::array<std::string, kCount> texts_;
};

} // namespace kvt
