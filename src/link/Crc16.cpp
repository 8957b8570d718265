#include "link/Crc16.h"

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

uint16_t foldNibble(uint16_t reg, unsigned nibble)
{
    return static_cast<uint16_t>((reg >> 4) ^ kNibbleTable[(reg ^ nibble) & 0x0F]);
}

uint8_t classicLower(uint8_t c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c - 'A' + 'a') : c;
}

} // namespace

uint16_t Crc16Update(uint16_t reg, uint8_t byte)
{
    reg = foldNibble(reg, byte & 0x0Fu);
    return foldNibble(reg, byte >> 4);
}

uint16_t Crc16Block(std::span<const uint8_t> bytes)
{
    uint16_t reg = kInitialRegister;
    for (uint8_t b : bytes)
        reg = Crc16Update(reg, b);
    return reg;
}

uint16_t Crc16Block(const uint8_t* bytes, size_t length)
{
    return Crc16Block(std::span<const uint8_t>(bytes, length));
}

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
