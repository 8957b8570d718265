#pragma once
// How the report writes values: marks, masks, letters, hexadecimal codes, times of day.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvt::report {

inline constexpr size_t kAreaCount = 3;

// A set flag prints "Y", a clear one "_".
std::string_view mark(bool set);
// Eight characters, position k the digit k + 1 when bit k is set, else ".".
std::string digits(uint8_t bits);
// As digits, but a mask of 0 prints "_".
std::string mask(uint8_t bits);
// "A", "B", "C"; nothing for a number beyond the areas.
std::string areaLetter(size_t area);
// The letters of the areas whose flag is set, run together.
std::string areaLetters(const std::array<bool, kAreaCount>& areas);
// Upper-case hexadecimal with at least `width` digits.
std::string hex(uint32_t value, int width);
// Whether a learnt radio or pendant code is there: a first byte of 0xFF means no code.
bool hasLearntCode(std::span<const uint8_t> code);
// A learnt code as ten hex digits; nothing when there is none.
std::string learntCode(std::span<const uint8_t> code);
// Status messages n and n + 1 as "n & n+1"; `none` when n is 0.
std::string messagePair(uint32_t first, std::string_view none);
// Hours and minutes of a time of day in seconds, "%02d:%02d".
std::string clock(uint32_t seconds);
// "SMTWTFS", with "." for the days not set.
std::string days(std::span<const uint8_t> sundayToSaturday);
// The short PA message modes "Sgl Hi" ... "+Siren" for modes 0 to 4; nothing for others.
std::string_view shortMode(uint8_t mode);

} // namespace kvt::report
