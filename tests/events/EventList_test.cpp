#include "events/EventList.h"

#include "util/FormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace kvt;

namespace {

using Bytes = std::vector<uint8_t>;

// A buffer of 1794 bytes: status, ring position, then 256 slots of 7 bytes at 2 + 7k.
class RingFixture : public ::testing::Test {
protected:
    Bytes buffer = Bytes(1794, 0);

    void setPosition(uint8_t p) { buffer[1] = p; }
    // A slot whose item byte carries a tag, so that the order of the lines can be read back.
    void fill(size_t slot, uint8_t code, uint8_t tag)
    {
        const size_t at = 2 + 7 * slot;
        buffer[at] = code;
        buffer[at + 1] = 1;
        buffer[at + 2] = tag;
        buffer[at + 5] = 0x21; // 1 Jan 2000
    }
    std::vector<int> tags(const EventList& list) const
    {
        std::vector<int> out;
        for (const EventLine& line : list.lines())
            out.push_back(line.item);
        return out;
    }
};

TEST_F(RingFixture, AllZerosIsAnEmptyList)
{
    EventList list;
    list.Decode(buffer);
    EXPECT_TRUE(list.empty());
}

TEST_F(RingFixture, WithPositionZeroTheNewestIsSlot255)
{
    fill(255, 23, 1);
    fill(254, 23, 2);
    fill(0, 23, 99); // the slot written next: only reached after the whole ring
    EventList list;
    list.Decode(buffer);
    EXPECT_EQ(tags(list), (std::vector<int>{1, 2}));
}

TEST_F(RingFixture, WalksBackwardsFromThePositionAndStopsAtTheFirstEmptySlot)
{
    setPosition(3);
    fill(2, 1, 10);
    fill(1, 1, 11);
    fill(0, 1, 12);
    fill(255, 1, 13);
    // slot 254 empty; older events beyond it are not shown
    fill(253, 1, 14);
    EventList list;
    list.Decode(buffer);
    EXPECT_EQ(tags(list), (std::vector<int>{10, 11, 12, 13}));
}

TEST_F(RingFixture, AFullRingGivesAll256LinesNewestFirstAcrossTheWrap)
{
    setPosition(100);
    for (size_t slot = 0; slot < 256; ++slot)
        fill(slot, 47, static_cast<uint8_t>(slot));
    EventList list;
    list.Decode(buffer);
    ASSERT_EQ(list.count(), 256u);
    EXPECT_EQ(list.lines().front().item, 99);
    EXPECT_EQ(list.lines()[99].item, 0);
    EXPECT_EQ(list.lines()[100].item, 255);
    EXPECT_EQ(list.lines().back().item, 100);
}

TEST_F(RingFixture, TheStatusByteIsNotInterpreted)
{
    fill(255, 23, 1);
    EventList list;
    for (uint8_t status : {0x00, 0x01, 0xFF}) {
        buffer[0] = status;
        list.Decode(buffer);
        EXPECT_EQ(list.count(), 1u) << int(status);
    }
}

TEST_F(RingFixture, ABufferOfAnotherSizeIsRefusedAndTheListKept)
{
    fill(255, 23, 7);
    EventList list;
    list.Decode(buffer);
    for (size_t size : {size_t{0}, size_t{1}, size_t{1793}, size_t{1795}}) {
        Bytes wrong(size, 0x17);
        EXPECT_THROW(list.Decode(wrong), FormatError) << size;
        ASSERT_EQ(list.count(), 1u);
        EXPECT_EQ(list.lines()[0].item, 7);
    }
}

} // namespace
