/*
 * Converts the security code between a number and its digit bytes on the line.
 */
#include "protocol/SecurityCode.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kvt {

SecurityCodeDigits securityCodeDigits(uint32_t code)
{
    if (code > kSecurityCodeMax)
        throw std::invalid_argument("a security code has at most 8 digits, not " + std::to_string(code));
    SecurityCodeDigits digits;
    digits.fill(kNoDigit);
    size_t count = 0;
    // Digits come out lowest first: 1204 is stored as 4, 0, 2, 1 and reversed to 1, 2, 0, 4, with
    // four kNoDigit bytes left after it. The check above keeps count within the array.
    for (uint32_t rest = code; rest != 0; rest /= 10)
        digits[count++] = static_cast<uint8_t>(rest % 10);
    std::reverse(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(count));
    return digits;
}

uint32_t parseSecurityCode(std::span<const uint8_t> digits)
{
    uint32_t code = 0;
    // Stopping at eight digits keeps the result at 99999999 or less, which fits in 32 bits.
    for (size_t i = 0; i < digits.size() && i < kSecurityCodeDigits; ++i) {
        const uint8_t d = digits[i];
        if ((d & 0xF0) != 0 || d > 9)
            break;
        code = code * 10 + d;
    }
    return code;
}

} // namespace kvt
