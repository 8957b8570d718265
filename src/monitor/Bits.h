#pragma once
#include <cstdint>

namespace kvt {

// Bit n of a flag byte or word from the panel.
constexpr bool testBit(uint32_t value, unsigned n) { return ((value >> n) & 1u) != 0; }

} // namespace kvt
