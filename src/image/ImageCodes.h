#pragma once
// The value codings of the panel's memory image: packed PA bytes, the panel's own digit
// coding of 4+2 and account codes, dial digits and decimal digit runs.

#include "model/PaMessage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvt::image {

inline constexpr uint8_t kEndOfDigits = 0xFF;

// The small codings are defined here so that the encoder's and decoder's loops inline them.

inline uint8_t packPa(PaMessage message)
{
    if (message.number == 0)
        return 0;
    return static_cast<uint8_t>(kPaMessageCount * message.mode + message.number);
}

inline PaMessage unpackPa(uint8_t packed)
{
    constexpr int kHighest = kPaMessageCount * kPaModeCount;
    if (packed == 0 || packed > kHighest)
        return {};
    return {static_cast<uint8_t>((packed - 1) % kPaMessageCount + 1),
            static_cast<uint8_t>((packed - 1) / kPaMessageCount)};
}

// The panel writes some hexadecimal digits in a coding of its own.
inline constexpr std::array<uint8_t, 16> kRecordToPanelDigit{0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7,
                                                             0x8, 0x9, 0x0, 0xC, 0xB, 0xA, 0xD, 0xE};
inline constexpr std::array<uint8_t, 16> kPanelToRecordDigit{0xA, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7,
                                                             0x8, 0x9, 0xD, 0xC, 0xB, 0xE, 0xF, 0x0};
// A panel code byte whose low nibble is this holds a one-digit code in its high nibble.
inline constexpr uint8_t kOneDigitMarker = 0xF;

// One hexadecimal record digit to the panel's digit, and back.
inline uint8_t panelDigit(uint8_t recordDigit) { return kRecordToPanelDigit[recordDigit & 0xF]; }
inline uint8_t recordDigit(uint8_t panelDigit) { return kPanelToRecordDigit[panelDigit & 0xF]; }

inline uint8_t fourTwoToCodeByte(uint8_t code)
{
    if (code == 0)
        return 0xFF;
    if (code < 0x10)
        return static_cast<uint8_t>(panelDigit(code) << 4 | kOneDigitMarker);
    return static_cast<uint8_t>(panelDigit(code >> 4) << 4 | panelDigit(code & 0xF));
}

inline uint8_t codeByteToFourTwo(uint8_t codeByte)
{
    if (codeByte == 0xFF)
        return 0;
    if ((codeByte & 0xF) == kOneDigitMarker)
        return recordDigit(codeByte >> 4);
    return static_cast<uint8_t>(recordDigit(codeByte >> 4) << 4 | recordDigit(codeByte & 0xF));
}

// Account code: up to four panel digits, most significant first, ended by 0xFF.
void writeAccountDigits(std::span<uint8_t> out, uint16_t accountCode);
uint16_t readAccountDigits(std::span<const uint8_t> in);

// Dial strings: characters "0"-"9", "-", "*", "#", "W", "=" as 0 to 14; other characters
// take no position. `out` is filled with 0xFF first.
void writeDialDigits(std::span<uint8_t> out, std::string_view number);
std::string readDialDigits(std::span<const uint8_t> in);

// Decimal digit runs (user codes, scenario instructions): character position i holds the
// digit's value, or stays 0xFF when the character is not a digit. `out` is filled with 0xFF first.
void writeDecimalDigits(std::span<uint8_t> out, std::string_view digits);
std::string readDecimalDigits(std::span<const uint8_t> in);

// Times held as ten times their value, and times of day held as minutes since midnight.
uint16_t toTenths(uint32_t value);
uint32_t fromTenths(uint16_t tenths);
uint16_t secondsToMinutes(uint32_t secondsSinceMidnight);
uint32_t minutesToSeconds(uint16_t minutes, uint8_t seconds);

} // namespace kvt::image
