/*
 * Checks the conversions between values as the site records hold them and bytes as the panel image
 * holds them, mostly with tables of worked pairs. Several conversions lose information, so those
 * tests give the value read back separately from the one written. Digit strings go into buffers of
 * fixed length whose unused places hold 0xFF, which also ends reading. The tests share no state
 * and can run in any order.
 */
#include "image/ImageCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvt::image {
namespace {

TEST(PackedPa, PacksAndUnpacks)
{
    struct Case {
        PaMessage message;
        uint8_t packed;
    };
    // The byte is mode times 50 plus number: message 7 in mode 2 gives 2 * 50 + 7 = 107, and the
    // largest is 4 * 50 + 50 = 250.
    for (auto [message, packed] : {Case{{0, 0}, 0}, Case{{0, 3}, 0}, Case{{1, 0}, 1}, Case{{50, 0}, 50},
                                   Case{{1, 1}, 51}, Case{{7, 2}, 107}, Case{{50, 4}, 250}}) {
        EXPECT_EQ(packPa(message), packed);
        // Number 0 packs to 0 whatever its mode, so {0, 3} cannot come back and is left out.
        if (message.number != 0) {
            EXPECT_EQ(unpackPa(packed), message);
        }
    }
    // Zero and the bytes above 250 stand for no message.
    for (int packed : {0, 251, 252, 255})
        EXPECT_EQ(unpackPa(static_cast<uint8_t>(packed)), PaMessage{}) << packed;
}

TEST(FourTwoCode, ToPanelCodeByte)
{
    struct Case {
        uint8_t code;
        uint8_t codeByte;
    };
    // Digits are recoded one by one: A becomes 0, B and C change places, D becomes A, E becomes D
    // and F becomes E. A single digit moves to the front with F behind it, so 0x05 gives 0x5F; no
    // digits give 0xFF.
    for (auto [code, codeByte] : {Case{0x00, 0xFF}, Case{0x0A, 0x0F}, Case{0x05, 0x5F}, Case{0x1B, 0x1C},
                                  Case{0x10, 0x10}, Case{0x40, 0x40}, Case{0xDE, 0xAD}, Case{0xFF, 0xEE}})
        EXPECT_EQ(fourTwoToCodeByte(code), codeByte) << std::hex << int(code);
}

TEST(FourTwoCode, ReadBackFromPanel)
{
    struct Case {
        uint8_t written;
        uint8_t readBack;
    };
    // Record digit 0 is written as panel digit 0, which reads back as A.
    for (auto [written, readBack] : {Case{0x10, 0x1A}, Case{0x0A, 0x0A}, Case{0x00, 0x00}, Case{0x40, 0x4A},
                                     Case{0x5F, 0x5F}, Case{0x1B, 0x1B}, Case{0x07, 0x07}})
        EXPECT_EQ(codeByteToFourTwo(fourTwoToCodeByte(written)), readBack) << std::hex << int(written);
}

TEST(AccountCode, DigitsBothWays)
{
    struct Case {
        uint16_t code;
        std::vector<uint8_t> digits;
        uint16_t readBack;
    };
    // Leading zeros are dropped and the rest filled with 0xFF, but zeros inside are kept: 0x1004
    // is written 1, 0, 0, 4 and reads back as 0x1AA4.
    const Case cases[] = {
        {0x0000, {0xFF, 0xFF, 0xFF, 0xFF}, 0x0000}, {0x0123, {1, 2, 3, 0xFF}, 0x0123},
        {0x0007, {7, 0xFF, 0xFF, 0xFF}, 0x0007},    {0x1004, {1, 0, 0, 4}, 0x1AA4},
        {0xBCDE, {0xC, 0xB, 0xA, 0xD}, 0xBCDE},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out(4);
        writeAccountDigits(out, c.code);
        EXPECT_EQ(out, c.digits) << std::hex << c.code;
        EXPECT_EQ(readAccountDigits(out), c.readBack) << std::hex << c.code;
    }
}

TEST(DialDigits, SkipUnknownCharacters)
{
    std::vector<uint8_t> out(16);
    // The letter is left out and the 4 moves up to third place.
    writeDialDigits(out, "12a4");
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF}));
    writeDialDigits(out, "0-*#W=9");
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 8),
              (std::vector<uint8_t>{0, 10, 11, 12, 13, 14, 9, 0xFF}));
    EXPECT_EQ(readDialDigits(out), "0-*#W=9");
}

TEST(DialDigits, ReadTakesUnknownBytesAsCharacters)
{
    // 'A' is no dial code and comes back as itself, 14 is '=', and the 5 behind the end marker is
    // not read.
    const std::vector<uint8_t> in{1, 'A', 14, 0xFF, 5};
    EXPECT_EQ(readDialDigits(in), "1A=");
}

TEST(DecimalDigits, NonDigitsKeepTheirPosition)
{
    std::vector<uint8_t> out(6);
    writeDecimalDigits(out, "12a4");
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 0xFF, 4, 0xFF, 0xFF}));
    // Reading stops at the first end marker.
    EXPECT_EQ(readDecimalDigits(out), "12");
    // The buffer still holds a 4 in fourth place, so without refilling the rest with 0xFF this
    // would read back as 7394.
    writeDecimalDigits(out, "739");
    EXPECT_EQ(readDecimalDigits(out), "739");
}

TEST(Times, TenfoldAndMinutes)
{
    EXPECT_EQ(toTenths(999), 9990);
    // Tenths are cut off, not rounded: 25 gives 2.
    EXPECT_EQ(fromTenths(25), 2u);
    EXPECT_EQ(fromTenths(600), 60u);
    EXPECT_EQ(minutesToSeconds(420, 0), 7u * 3600);
    EXPECT_EQ(minutesToSeconds(1020, 59), 17u * 3600 + 59);
    EXPECT_EQ(secondsToMinutes(17 * 3600 + 59), 1020);
    // Also cut off: rounding 23:59:30 up would give 1440, past the day's last minute.
    EXPECT_EQ(secondsToMinutes(23 * 3600 + 59 * 60 + 30), 1439);
}

} // namespace
} // namespace kvt::image
