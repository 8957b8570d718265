/*
 * Checks the bytes that buildFrame makes of a Frame: two lead bytes, a length, the command, the
 * address, the count, the data and two closing bytes. The length byte counts all but the closing
 * two, so a frame without data holds 7 there and is 9 bytes long. Whole frames are compared first,
 * then single fields and the limit on the data.
 */
#include "link/FrameWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace kvt;

namespace {

using Bytes = std::vector<uint8_t>;

struct WorkedFrame {
    const char* name;
    Frame frame;
    Bytes expected;
};

TEST(FrameWriter, WorkedFramesFromTheProgram)
{
    const WorkedFrame cases[] = {
        {"idle poll N", {'N', 0, 0, {}}, {0x1B, 0x6A, 0x07, 0x4E, 0x00, 0x00, 0x00, 0xAD, 0x69}},
        {"identify V", {'V', 0, 0, {}}, {0x1B, 0x6A, 0x07, 0x56, 0x00, 0x00, 0x00, 0xD4, 0x4F}},
        {"end of connection q", {'q', 0, 0, {}}, {0x1B, 0x6A, 0x07, 0x71, 0x00, 0x00, 0x00, 0xA6, 0x97}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildFrame(c.frame), c.expected) << c.name;
}

TEST(FrameWriter, AddressLowByteFirstCountAsGivenAndDataAppended)
{
    // A read request: count is the number of bytes wanted, no data follows.
    const Bytes read = buildFrame({'E', 0x1234, 64, {}});
    ASSERT_EQ(read.size(), 9u);
    EXPECT_EQ((Bytes{read.begin(), read.begin() + 7}), (Bytes{0x1B, 0x6A, 0x07, 'E', 0x34, 0x12, 64}));

    // Three data bytes raise the length from 7 to 0x0A. Two of them equal values used in the lead
    // bytes and must still pass through unescaped.
    const Bytes write = buildFrame({'e', 0xABCD, 3, {0x1B, 0xA6, 0x00}});
    ASSERT_EQ(write.size(), 12u);
    EXPECT_EQ((Bytes{write.begin(), write.begin() + 10}),
              (Bytes{0x1B, 0x6A, 0x0A, 'e', 0xCD, 0xAB, 3, 0x1B, 0xA6, 0x00}));
}

TEST(FrameWriter, PanelDirectionForASimulatedPanel)
{
    const Bytes reply = buildFrame({'N', 0, 0, {}}, frame::Direction::FromPanel);
    EXPECT_EQ(reply[1], 0xA6);
}

TEST(FrameWriter, SixtyFourDataBytesFitSixtyFiveDoNot)
{
    Frame f{'e', 0, 64, Bytes(64, 0x55)};
    const Bytes full = buildFrame(f);
    EXPECT_EQ(full.size(), 73u);
    EXPECT_EQ(full[2], 71);

    // Only the data grows here; count stays 64.
    f.data.push_back(0x55);
    EXPECT_THROW(buildFrame(f), std::invalid_argument);
}

} // namespace
