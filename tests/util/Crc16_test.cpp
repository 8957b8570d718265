/*
 * Checks the CRC-16 functions against known check values and against each other. Crc16Update is
 * held to a bitwise reference, Crc16Block to a run of Crc16Update calls from 0xFFFF, and Crc16Text
 * to Crc16Block over the text as it should look after normalising. A change to one function
 * therefore shows up as a disagreement with its neighbour.
 */
#include "util/Crc16.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace kvt;

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Crc16, PublishedCheckValues)
{
    const auto digits = bytesOf("123456789");
    EXPECT_EQ(Crc16Block(digits), 0x6F91);                         // CRC-16/MCRF4XX check
    // X.25 differs from MCRF4XX just in the final complement: ~0x6F91 is 0x906E. Crc16Block
    // returns the register without it.
    EXPECT_EQ(static_cast<uint16_t>(~Crc16Block(digits)), 0x906E); // CRC-16/X.25 check
    EXPECT_EQ(Crc16Block(digits.data(), digits.size()), 0x6F91);
}

TEST(Crc16, EmptyBlockLeavesTheStartValue) { EXPECT_EQ(Crc16Block(std::span<const uint8_t>{}), 0xFFFF); }

// The nibble-wise register must equal the plain bitwise reflected CRC-CCITT for every byte.
TEST(Crc16, UpdateMatchesBitwiseReflectedCcitt)
{
    // The byte enters at the low end and the register shifts right, so the polynomial 0x1021
    // appears bit-reversed as 0x8408. From register 0, byte 0x01 gives 0x8408 after one step and
    // 0x1189 after eight.
    auto bitwise = [](uint16_t reg, uint8_t byte) {
        reg ^= byte;
        for (int i = 0; i < 8; ++i)
            reg = (reg & 1) ? static_cast<uint16_t>((reg >> 1) ^ 0x8408) : static_cast<uint16_t>(reg >> 1);
        return reg;
    };
    for (uint16_t reg : {0x0000, 0xFFFF, 0x1234, 0x8001})
        for (int b = 0; b < 256; ++b)
            ASSERT_EQ(Crc16Update(reg, static_cast<uint8_t>(b)), bitwise(reg, static_cast<uint8_t>(b)))
                << "reg " << reg << " byte " << b;
}

TEST(Crc16, ResidueOverDataAndComplementedFcsIsFixed)
{
    std::vector<uint8_t> frame = bytesOf("any old frame bytes");
    const auto fcs = static_cast<uint16_t>(~Crc16Block(frame));
    // Low byte first, as the reflected register needs; with the bytes swapped the result would
    // depend on the data and no longer be one fixed residue.
    frame.push_back(static_cast<uint8_t>(fcs));
    frame.push_back(static_cast<uint8_t>(fcs >> 8));
    EXPECT_EQ(Crc16Block(frame), kCrc16GoodResidue);
    EXPECT_EQ(kCrc16GoodResidue, 0xF0B8);
}

TEST(Crc16Text, IsBlindToCaseBlanksAndControlCharacters)
{
    const uint16_t reference = Crc16Text("secret42");
    for (const char* variant : {"SECRET42", "SeCrEt42", " secret 42 ", "sec\tret\r\n42", "s e c r e t 4 2"})
        EXPECT_EQ(Crc16Text(variant), reference) << variant;
}

TEST(Crc16Text, EqualsBlockOfTheLowerCasedTextWithoutBlanks)
{
    EXPECT_EQ(Crc16Text("Pass Word"), Crc16Block(bytesOf("password")));
    EXPECT_EQ(Crc16Text(""), 0xFFFF);
    EXPECT_EQ(Crc16Text("   "), 0xFFFF);
}

TEST(Crc16Text, DifferentTextsDiffer)
{
    EXPECT_NE(Crc16Text("secret42"), Crc16Text("secret43"));
    EXPECT_NE(Crc16Text("ab"), Crc16Text("ba"));
}

TEST(Crc16Text, StopsAtTheTerminator)
{
    // The explicit length 7 keeps the NUL and "def" in the string; without it the constructor
    // would stop at the NUL itself and the test would prove nothing.
    const std::string withNul("abc\0def", 7);
    EXPECT_EQ(Crc16Text(withNul), Crc16Text("abc"));
}

// Only 'A'..'Z' are lower-cased: bytes from 0x80 up count exactly as they are.
TEST(Crc16Text, HighBytesAreTakenAsTheyAre)
{
    EXPECT_EQ(Crc16Text("\xC4x"), Crc16Block(bytesOf("\xC4x")));
    // The two bytes differ by 0x20, just as 'A' and 'a' do, so a lower-casing that reached beyond
    // ASCII would make them equal.
    EXPECT_NE(Crc16Text("\xC4"), Crc16Text("\xE4"));
}

} // namespace

namespace kvt {
namespace {

// The block routine folds whole bytes through a derived table; it must give exactly the
// register that the nibble-wise update gives, for every byte in every position.
TEST(Crc16, BlockMatchesNibbleUpdates)
{
    std::vector<uint8_t> bytes(4096);
    // A fixed seed gives the same bytes on every run. Bits 16 to 23 are taken because the low bits
    // of such a generator repeat quickly.
    uint32_t x = 12345;
    for (auto& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    for (size_t length : {size_t{1}, size_t{7}, size_t{353}, bytes.size()}) {
        uint16_t reg = 0xFFFF;
        for (size_t i = 0; i < length; ++i)
            reg = Crc16Update(reg, bytes[i]);
        EXPECT_EQ(Crc16Block(std::span<const uint8_t>(bytes.data(), length)), reg) << length;
    }
}

} // namespace
} // namespace kvt
