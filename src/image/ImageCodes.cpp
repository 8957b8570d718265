/*
 * Turns numbers, digit strings and times into the forms the panel's memory image holds, and back.
 * The digit writers first fill their span with 0xFF, so a shorter value ends at the first unused
 * byte, where the readers stop; a value that fills the span has no end mark.
 */
#include "image/ImageCodes.h"

#include <algorithm>

namespace kvt::image {
namespace {

// A character's position is its stored code, so '#' is 12; reordering the string would change what
// stored numbers mean.
constexpr std::string_view kDialCharacters = "0123456789-*#W=";

} // namespace

// Leading zeros are not written, and code 0 leaves only 0xFF. `out` needs room for four digits.
void writeAccountDigits(std::span<uint8_t> out, uint16_t accountCode)
{
    std::fill(out.begin(), out.end(), kEndOfDigits);
    size_t digits = accountCode == 0       ? 0
                    : accountCode < 0x10   ? 1
                    : accountCode < 0x100  ? 2
                    : accountCode < 0x1000 ? 3
                                           : 4;
    // Most significant digit first: 0x12B is written as 1, 2, 0xC, then 0xFF.
    for (size_t i = 0; i < digits; ++i)
        out[i] = panelDigit(static_cast<uint8_t>(accountCode >> (4 * (digits - 1 - i))));
}

uint16_t readAccountDigits(std::span<const uint8_t> in)
{
    uint16_t value = 0;
    for (size_t i = 0; i < in.size() && in[i] != kEndOfDigits; ++i)
        value = static_cast<uint16_t>(value * 16 + recordDigit(in[i]));
    return value;
}

void writeDialDigits(std::span<uint8_t> out, std::string_view number)
{
    std::fill(out.begin(), out.end(), kEndOfDigits);
    size_t at = 0;
    for (char c : number) {
        auto pos = kDialCharacters.find(c);
        if (pos == std::string_view::npos)
            continue;
        // Characters beyond the span are dropped.
        if (at == out.size())
            break;
        out[at++] = static_cast<uint8_t>(pos);
    }
}

std::string readDialDigits(std::span<const uint8_t> in)
{
    std::string text;
    // A byte outside the table is passed on as the character with that number.
    for (size_t i = 0; i < in.size() && in[i] != kEndOfDigits; ++i)
        text += in[i] < kDialCharacters.size() ? kDialCharacters[in[i]] : static_cast<char>(in[i]);
    return text;
}

void writeDecimalDigits(std::span<uint8_t> out, std::string_view digits)
{
    std::fill(out.begin(), out.end(), kEndOfDigits);
    for (size_t i = 0; i < digits.size() && i < out.size(); ++i)
        if (digits[i] >= '0' && digits[i] <= '9')
            out[i] = static_cast<uint8_t>(digits[i] - '0');
}

std::string readDecimalDigits(std::span<const uint8_t> in)
{
    std::string text;
    for (size_t i = 0; i < in.size() && in[i] != kEndOfDigits; ++i)
        text += static_cast<char>('0' + in[i]);
    return text;
}

// Only 16 bits are kept, so 6553 is the largest value that fits.
uint16_t toTenths(uint32_t value) { return static_cast<uint16_t>(value * 10); }
// Drops the remainder: 457 gives 45.
uint32_t fromTenths(uint16_t tenths) { return tenths / 10u; }

uint16_t secondsToMinutes(uint32_t secondsSinceMidnight)
{
    return static_cast<uint16_t>(secondsSinceMidnight / 3600 * 60 + secondsSinceMidnight % 3600 / 60);
}

uint32_t minutesToSeconds(uint16_t minutes, uint8_t seconds)
{
    return static_cast<uint32_t>(minutes / 60) * 3600 + static_cast<uint32_t>(minutes % 60) * 60 + seconds;
}

} // namespace kvt::image
