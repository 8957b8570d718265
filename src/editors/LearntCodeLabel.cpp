/*
 * Writes a learnt code out as hexadecimal digits first and then tests that text, not the bytes,
 * for the vacant pattern.
 */
#include "editors/LearntCodeLabel.h"

namespace kvt {
namespace {

std::string hexByte(uint8_t b)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[b >> 4], kDigits[b & 0x0F]};
}

} // namespace

std::string learntCodeLabel(std::string_view codeWord, std::string_view vacantWord, std::span<const uint8_t> code,
                            uint8_t flags)
{
    std::string digits;
    for (uint8_t b : code)
        digits += hexByte(b);
    // An empty code also counts as vacant, because both strings are then empty.
    if (digits == std::string(2 * code.size(), 'F'))
        return std::string(codeWord) + " < " + std::string(vacantWord) + " >";
    return std::string(codeWord) + " " + digits + " " + hexByte(flags);
}

} // namespace kvt
