#pragma once
// The fields that differ between two configurations kept as exchange-file bytes, in the
// `site diff` form (UTF-8), block check values left out. FormatError for bytes that do not read.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kvt {

std::vector<std::string> configurationDifferences(std::span<const uint8_t> from, std::span<const uint8_t> to);

} // namespace kvt
