/*
 * Holds the keypad monitor's words in one indexed list, copied from a constant table at
 * construction so that an object's texts can be replaced without touching the defaults.
 */
#include "monitor/KeypadTexts.h"

#include <stdexcept>

namespace kvt {

namespace {

// The order is a contract: a position is a key code up to 55 and one of the header's constants
// after that, so inserting an entry shifts all later meanings. Too few entries would still
// compile, leaving empty texts at the end.
constexpr std::array<std::string_view, KeypadTexts::kCount> kDefaults = {
    "0",           "1",        "2",        "3",       "4",
    "5",           "6",        "7",        "8",       "9", // 0-9
    "Control",     "Mem",      "Panic",    "Arm",     "Monitor/Stay",
    "Exclude",     "Program",  "Enter", // 10-17
    "A",           "B",        "Chime",    "Down",    "Up",
    "Bypass", // 18-23
    "24",          "25",       "26",       "27",      "28",
    "29",          "30", // 24-30
    "Delay Panic", "Combo 1",  "Fire",     "Medical", "Tamp On",
    "Tamp Off",                                                 // 31-36
    "Ctrl 0",      "Ctrl 1",   "Ctrl 2",   "Ctrl 3",  "Ctrl 4", // 37-41
    "Ctrl 5",      "Ctrl 6",   "Ctrl 7",   "Ctrl 8",  "Ctrl 9", // 42-46
    "Ctrl Prg",    "Ctrl Ent", "Ctrl Arm", "Ctrl A",  "Ctrl B", // 47-51
    "Ctrl Up",     "Ctrl Dn",  "Ctrl Lf",  "Ctrl Rt",           // 52-55
    "Keypad",      "Flags:",   "Alive",    "Walking", "Input Done",
    "Buffer",      "Pointer",  "Value", // 56-63
    "Bits",                             // 64
};

void checkIndex(size_t index)
{
    if (index >= KeypadTexts::kCount)
        throw std::out_of_range("the keypad monitor has no text " + std::to_string(index));
}

} // namespace

KeypadTexts::KeypadTexts()
{
    for (size_t i = 0; i < kCount; ++i)
        texts_[i] = std::string(kDefaults[i]);
}

std::string_view KeypadTexts::defaultText(size_t index)
{
    checkIndex(index);
    return kDefaults[index];
}

// The reference points into this object, so a later setText on the same index changes what it
// shows.
const std::string& KeypadTexts::text(size_t index) const
{
    checkIndex(index);
    return texts_[index];
}

void KeypadTexts::setText(size_t index, std::string text)
{
    checkIndex(index);
    texts_[index] = std::move(text);
}

std::string KeypadTexts::keyName(uint8_t keyCode) const
{
    // The limit is the key name count, not the list's length: code 56 must give "56", not the
    // label word "Keypad".
    if (keyCode >= kKeyNameCount)
        return std::to_string(keyCode);
    return texts_[keyCode];
}

} // namespace kvt
