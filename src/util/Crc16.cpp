#include "util/Crc16.h"

#include <array>

namespace kvt {

namespace {

// Nibble table of the reflected polynomial 0x8408: entry n is the register change for the
// four bits n; 32 bytes instead of the 512 of a byte table.
constexpr std::array<uint16_t, 16> kNibbleTable = {
    0x0000, 0x1081, 0x2102, 0x3183, 0x4204, 0x5285, 0x6306, 0x7387,
    0x8408, 0x9489, 0xA50A, 0xB58B, 0xC60C, 0xD68D, 0xE70E, 0xF78F,
};

constexpr uint16_t kInitialRegister = 0xFFFF;

constexpr uint16_t foldNibble(uint16_t reg, unsigned nibble)
{
    return static_cast<uint16_t>((reg >> 4) ^ kNibbleTable[(reg ^ nibble) & 0x0F]);
}

// The memory image's five block checks are taken at every encode. Tables built from the
// nibble table give the same register eight bytes at a time ("slicing by eight"): table k
// holds what byte value i does to a zero register when k zero bytes follow it.
constexpr size_t kSlices = 8;
constexpr std::array<std::array<uint16_t, 256>, kSlices> kSliceTables = [] {
    std::array<std::array<uint16_t, 256>, kSlices> tables{};
    for (unsigned b = 0; b < 256; ++b)
        tables[0][b] = foldNibble(foldNibble(0, b & 0x0Fu), b >> 4);
    for (size_t k = 1; k < kSlices; ++k)
        for (unsigned b = 0; b < 256; ++b)
            tables[k][b] = static_cast<uint16_t>((tables[k - 1][b] >> 8) ^ tables[0][tables[k - 1][b] & 0xFF]);
    return tables;
}();

uint16_t foldByte(uint16_t reg, uint8_t byte)
{
    return static_cast<uint16_t>((reg >> 8) ^ kSliceTables[0][(reg ^ byte) & 0xFF]);
}

uint8_t classicLower(uint8_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c - 'A' + 'a') : c; }

} // namespace

uint16_t Crc16Update(uint16_t reg, uint8_t byte)
{
    reg = foldNibble(reg, byte & 0x0Fu);
    return foldNibble(reg, byte >> 4);
}

uint16_t Crc16Block(std::span<const uint8_t> bytes)
{
    const auto& t = kSliceTables;
    uint16_t reg = kInitialRegister;
    size_t i = 0;
    for (; i + kSlices <= bytes.size(); i += kSlices) {
        const uint8_t* b = bytes.data() + i;
        const unsigned x = reg ^ (b[0] | (b[1] << 8));
        reg = static_cast<uint16_t>(t[7][x & 0xFF] ^ t[6][x >> 8] ^ t[5][b[2]] ^ t[4][b[3]] ^ t[3][b[4]] ^ t[2][b[5]] ^
                                    t[1][b[6]] ^ t[0][b[7]]);
    }
    for (; i < bytes.size(); ++i)
        reg = foldByte(reg, bytes[i]);
    return reg;
}

uint16_t Crc16Block(const uint8_t* bytes, size_t length) { return Crc16Block(std::span<const uint8_t>(bytes, length)); }

uint16_t Crc16Text(std::string_view text)
{
    constexpr uint8_t kHighestSkipped = 0x20;
    uint16_t reg = kInitialRegister;
    for (char ch : text) {
        const auto c = static_cast<uint8_t>(ch);
        if (c == 0)
            break; // the text was a zero-terminated string: nothing after the terminator counts
        if (c <= kHighestSkipped)
            continue;
        reg = Crc16Update(reg, classicLower(c));
    }
    return reg;
}

} // namespace kvt
