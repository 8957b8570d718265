// The identify reply's layout and the security code's digits, against bytes written out here.

#include "link/FrameWriter.h"
#include "protocol/PanelIdentity.h"
#include "protocol/ProtocolFault.h"
#include "protocol/RequestFrames.h"
#include "protocol/SecurityCode.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvt {
namespace {

// The identify reply is 28 bytes, with every two-byte value sent low byte first: 0x6C, 0x02 is
// 0x026C, which is 620, and 0x05, 0x07 is 0x0705, which is 1797. Encoding the decoded value must
// give the same bytes back, so a change to a field's place or byte order has to be made in both
// directions.
TEST(PanelIdentity, DecodesTheIdentifyReply)
{
    const std::vector<uint8_t> data{
        0x6C, 0x02,                                                 // version 620
        0x06,                                                       // type 6
        0x00, 0x10,                                                 // image at 0x1000
        0x05, 0x07,                                                 // 1797 bytes
        0x00, 0x08,                                                 // events at 0x0800
        0x01,                                                       // V.21
        0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A, 0xF0, 0xDE, 0x11, 0x22, // five check values
        1,    2,    3,    4,    5,    0xFF, 0xFF, 0xFF,             // code 12345
    };
    const PanelIdentity id = decodePanelIdentity(data);
    EXPECT_EQ(id.version, 620);
    EXPECT_EQ(id.type, 6);
    EXPECT_EQ(id.imageAddress, 0x1000);
    EXPECT_EQ(id.imageLength, 1797);
    EXPECT_EQ(id.eventAddress, 0x0800);
    EXPECT_TRUE(id.v21());
    EXPECT_EQ(id.checks, (BlockChecks{0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x2211}));
    EXPECT_EQ(id.securityCode, 12345u);
    EXPECT_EQ(encodePanelIdentity(id), data);
}

// One byte less than the 28 of the full layout is already refused, so a cut-off reply cannot yield
// a security code with digits missing.
TEST(PanelIdentity, RefusesAShortReply) { EXPECT_THROW(decodePanelIdentity(std::vector<uint8_t>(27)), ProtocolFault); }

TEST(SecurityCode, DigitsOnTheLine)
{
    // Code 0 has no digits at all on the line: all eight places hold the filler 0xFF, not a single
    // 0.
    EXPECT_EQ(securityCodeDigits(0), (SecurityCodeDigits{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(securityCodeDigits(1234), (SecurityCodeDigits{1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Zeros inside or at the end of a code are real digits and are sent as 0. This code fills all
    // eight places, so no filler follows, and a ninth digit has no place to go and throws.
    EXPECT_EQ(securityCodeDigits(10203040), (SecurityCodeDigits{1, 0, 2, 0, 3, 0, 4, 0}));
    EXPECT_THROW(securityCodeDigits(100000000), std::invalid_argument);
}

TEST(SecurityCode, ParsingStopsAtTheFirstByteThatIsNoDigit)
{
    struct Case {
        std::vector<uint8_t> bytes;
        uint32_t code;
    };
    // 0x15 ends the code at 5, so a byte counts as a digit by its whole value and not by its low
    // four bits. Of nine nines only eight are taken, which keeps the result at 99999999. Leading
    // zeros add nothing, and an empty input gives 0.
    for (const auto& c : {Case{{1, 2, 3, 0xFF, 4}, 123}, Case{{0x0A, 1}, 0}, Case{{5, 0x15, 6}, 5},
                          Case{{9, 9, 9, 9, 9, 9, 9, 9, 9}, 99999999}, Case{{0, 0, 7}, 7}, Case{{}, 0}})
        EXPECT_EQ(parseSecurityCode(c.bytes), c.code);
}

TEST(RequestFrames, AreBuiltAsTheLineCarriesThem)
{
    EXPECT_EQ(buildFrame(plainRequest('N')),
              (std::vector<uint8_t>{0x1B, 0x6A, 0x07, 0x4E, 0x00, 0x00, 0x00, 0xAD, 0x69}));
    EXPECT_EQ(buildFrame(plainRequest('V')),
              (std::vector<uint8_t>{0x1B, 0x6A, 0x07, 0x56, 0x00, 0x00, 0x00, 0xD4, 0x4F}));
    EXPECT_EQ(buildFrame(plainRequest('q')),
              (std::vector<uint8_t>{0x1B, 0x6A, 0x07, 0x71, 0x00, 0x00, 0x00, 0xA6, 0x97}));
    const auto read = buildFrame(readRequest(0x1234, 64));
    // Only the seven bytes before the check bytes are compared: the address 0x1234 goes out as
    // 0x34, 0x12 and the count 64 as 0x40.
    EXPECT_EQ(std::vector<uint8_t>(read.begin(), read.begin() + 7),
              (std::vector<uint8_t>{0x1B, 0x6A, 0x07, 0x45, 0x34, 0x12, 0x40}));
    // A block of 33 bytes is too long for one write request and throws, so the caller has to split
    // its data beforehand.
    const std::vector<uint8_t> bytes(33, 1);
    EXPECT_THROW(writeRequest(0, bytes), std::invalid_argument);
    const Frame code = securityCodeRequest(42);
    // The count is 8 although 42 has two digits, because the filler bytes are sent as well.
    EXPECT_EQ(code.count, 8);
    EXPECT_EQ(code.data, (std::vector<uint8_t>{4, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

} // namespace
} // namespace kvt
