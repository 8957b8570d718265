#pragma once
// The one 16-bit CRC register of the system: reflected CCITT polynomial 0x8408, worked a nibble
// at a time. It gives the frame check sequence on the line, the check value of each block of the
// panel memory image and the hash of an operator password.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kvt {

// Folds one byte into a running register, low nibble first, then high nibble.
uint16_t Crc16Update(uint16_t reg, uint8_t byte);

// Register started at 0xFFFF over the bytes, without a final complement (CRC-16/MCRF4XX).
// The frame check sequence sent on the line is the complement of this value (CRC-16/X.25).
uint16_t Crc16Block(std::span<const uint8_t> bytes);
uint16_t Crc16Block(const uint8_t* bytes, size_t length);

// Register started at 0xFFFF over the text up to its first NUL, each byte lower-cased in the
// classic "C" sense ('A'..'Z' only; bytes 0x80 and above are taken as they are) and every byte of
// code 0x20 or below skipped, so case and blanks do not count. The operator password hash.
uint16_t Crc16Text(std::string_view text);

// Crc16Block over a whole frame, its FCS included, gives this value when the frame is intact
// (the good-FCS residue of RFC 1662).
inline constexpr uint16_t kCrc16GoodResidue = 0xF0B8;

} // namespace kvt
