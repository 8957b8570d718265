// The transfer cursor on its own: skipping, counts and the checks on reply lengths.

#include "protocol/ChangeMask.h"
#include "protocol/ProtocolFault.h"
#include "protocol/Transfer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kvt {
namespace {

// Drives a Transfer by hand: start sets address, total and buffer, requested records what was
// asked for, and acceptRead takes the reply. An accepted reply moves done, address and percent
// together. A refused or stale one leaves done as it was.
TEST(Transfer, SkipsUnmarkedBytesAndAsksForWhatIsLeft)
{
    std::array<uint8_t, 100> data{};
    std::array<uint8_t, 100> mask{};
    mask[40] = kTransferByte;
    Transfer t;
    t.start(0x2000, 100, data, mask);
    t.skipUnmarked();
    // The marked byte stops the skip at 40, giving address 0x2000 + 40 = 0x2028. The 60 bytes left
    // cap a request of 64 but not one of 32.
    EXPECT_EQ(t.done(), 40);
    EXPECT_EQ(t.address(), 0x2028);
    EXPECT_EQ(t.nextCount(64), 60);
    EXPECT_EQ(t.nextCount(32), 32);
}

TEST(Transfer, AcceptsAReadIntoItsBufferAndAdvances)
{
    std::array<uint8_t, 10> data{};
    Transfer t;
    t.start(0x10, 10, data);
    t.requested(4);
    const std::vector<uint8_t> reply{1, 2, 3, 4};
    EXPECT_EQ(t.acceptRead(4, reply), Transfer::Reply::Accepted);
    EXPECT_EQ(t.done(), 4);
    EXPECT_EQ(t.address(), 0x14);
    EXPECT_EQ(t.percent(), 40);
    EXPECT_EQ(data[3], 4);
    // The same reply again, with no request outstanding, changes nothing.
    EXPECT_EQ(t.acceptRead(4, reply), Transfer::Reply::Stale);
    EXPECT_EQ(t.done(), 4);
}

TEST(Transfer, RefusesCountsThatDoNotFit)
{
    std::array<uint8_t, 10> data{};
    const std::vector<uint8_t> full(64, 0xAA);
    struct Case {
        uint8_t requested;
        uint8_t count;
        size_t dataBytes;
    };
    // First more bytes reported than requested, then a matching count with only 3 bytes behind it.
    for (const Case c : {Case{4, 5, 64}, Case{4, 4, 3}}) {
        Transfer t;
        t.start(0, 10, data);
        t.requested(c.requested);
        EXPECT_THROW(t.acceptRead(c.count, std::span(full).first(c.dataBytes)), ProtocolFault);
        EXPECT_EQ(t.done(), 0);
    }
    // Asked for more than is left (never by the protocol), the reply still cannot pass the end.
    Transfer t;
    t.start(0, 10, data);
    t.requested(64);
    // 11 is within both the 64 requested and the 64 supplied, so only the end of the 10-byte
    // transfer can refuse it.
    EXPECT_THROW(t.acceptRead(11, full), ProtocolFault);
    EXPECT_EQ(data, (std::array<uint8_t, 10>{}));
}

TEST(Transfer, AReplyOfNothingMovesNothing)
{
    std::array<uint8_t, 10> data{};
    Transfer t;
    t.start(0x10, 10, data);
    t.requested(4);
    EXPECT_EQ(t.acceptRead(0, {}), Transfer::Reply::Accepted);
    EXPECT_EQ(t.done(), 0);
    EXPECT_EQ(t.address(), 0x10);
}

TEST(Transfer, RefusesATotalBeyondItsBuffer)
{
    std::array<uint8_t, 10> data{};
    Transfer t;
    EXPECT_THROW(t.start(0, 11, data), std::logic_error);
}

TEST(Transfer, NothingToTransferIsCompleteAtOnce)
{
    Transfer t;
    t.clear();
    EXPECT_TRUE(t.complete());
    // With a total of zero there is no ratio to compute, so 100 is expected outright.
    EXPECT_EQ(t.percent(), 100);
}

} // namespace
} // namespace kvt
