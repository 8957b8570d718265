/*
 * Counts characters by their first bytes, skipping UTF-8 continuation bytes, and cuts before the
 * first one too many.
 */
#include "util/CutToLength.h"

#include <cstdint>

namespace kvt {

namespace {

bool isContinuationByte(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

} // namespace

std::string cutToLength(std::string_view text, size_t maxLength)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuationByte(text[i]))
            continue;
        // With maxLength 1, the bytes C3 A9 61 are cut at index 2, after the whole "é".
        if (characters == maxLength)
            return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

} // namespace kvt
