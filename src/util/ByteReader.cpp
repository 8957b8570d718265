/*
 * Reads numbers, runs and texts from a byte span in order, moving one position forward. Each read
 * checks the bytes left before it touches them and advances only afterwards, so a read that throws
 * leaves the position where it was.
 */
#include "util/ByteReader.h"

#include "util/FormatError.h"
#include "util/LittleEndian.h"

#include <algorithm>

namespace kvt {

void ByteReader::need(size_t count) const
{
    if (count > remaining())
        throw FormatError("the data ends early");
}

uint8_t ByteReader::u8()
{
    need(1);
    return bytes_[pos_++];
}

uint16_t ByteReader::u16()
{
    need(2);
    uint16_t v = readU16(bytes_, pos_);
    pos_ += 2;
    return v;
}

uint32_t ByteReader::u32()
{
    need(4);
    uint32_t v = readU32(bytes_, pos_);
    pos_ += 4;
    return v;
}

std::span<const uint8_t> ByteReader::take(size_t count)
{
    need(count);
    auto part = bytes_.subspan(pos_, count);
    pos_ += count;
    return part;
}

std::span<const uint8_t> ByteReader::rest() { return take(remaining()); }

std::string ByteReader::zeroTerminated(size_t maxLength, const char* what)
{
    // The window has room for the longest text and its terminator: with maxLength 4 it spans up to
    // 5 bytes.
    auto window = bytes_.subspan(pos_, std::min(remaining(), maxLength + 1));
    auto end = std::find(window.begin(), window.end(), uint8_t{0});
    if (end == window.end()) {
        // A full window without a zero means the text is too long; a shorter one means the data
        // ran out first.
        if (window.size() > maxLength)
            throw FormatError(std::string("the ") + what + " is longer than " + std::to_string(maxLength) +
                              " characters");
        throw FormatError("the data ends early");
    }
    std::string text(window.begin(), end);
    pos_ += text.size() + 1;
    return text;
}

} // namespace kvt
