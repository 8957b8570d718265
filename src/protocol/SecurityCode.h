#pragma once
// The panel's security code on the line: eight bytes, one decimal digit (0 to 9) per byte, most
// significant first, without leading zeros, the rest 0xFF. A code of 0 is eight 0xFF.

#include "model/SiteDetails.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kvt {

inline constexpr size_t kSecurityCodeDigits = 8;
inline constexpr uint8_t kNoDigit = 0xFF;

using SecurityCodeDigits = std::array<uint8_t, kSecurityCodeDigits>;

// Refuses, with std::invalid_argument, a code of more than eight digits.
SecurityCodeDigits securityCodeDigits(uint32_t code);

// Reads the digits up to the first byte that is not a digit value (upper four bits not all zero,
// or above 9), at most eight. Bytes beyond the eighth are not read.
uint32_t parseSecurityCode(std::span<const uint8_t> digits);

} // namespace kvt
