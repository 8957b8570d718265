#pragma once
// The five block check values as the panel sends them: 5 x 16 bits, block 1 first, low byte first.

#include "model/SiteDetails.h"

#include <cstddef>
#include <span>

namespace kvt {

inline constexpr size_t kCheckValuesSize = 2 * kImageBlockCount;

// Refuses, with ProtocolFault, fewer than ten bytes from `at`.
BlockChecks readCheckValues(std::span<const uint8_t> bytes, size_t at);
void writeCheckValues(std::span<uint8_t> bytes, size_t at, const BlockChecks& checks);

} // namespace kvt
