#pragma once
// The value codings of the panel's memory image: packed PA bytes, the panel's own digit
// coding of 4+2 and account codes, dial digits and decimal digit runs.

#include "model/PaMessage.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvt::image {

inline constexpr uint8_t kEndOfDigits = 0xFF;

uint8_t packPa(PaMessage message);
PaMessage unpackPa(uint8_t packed);

// One hexadecimal record digit to the panel's digit, and back.
uint8_t panelDigit(uint8_t recordDigit);
uint8_t recordDigit(uint8_t panelDigit);

uint8_t fourTwoToCodeByte(uint8_t code);
uint8_t codeByteToFourTwo(uint8_t codeByte);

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
