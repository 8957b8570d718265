#pragma once
// The read-only label of a radio device's or pendant's learnt code: "Radio Code < Vacant >" when
// no code was learnt (five 0xFF bytes), else the caption, the code as ten hexadecimal digits and
// the flag byte as two.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvt {

std::string learntCodeLabel(std::string_view codeWord, std::string_view vacantWord, std::span<const uint8_t> code,
                            uint8_t flags);

} // namespace kvt
