// Reading and writing the memory image and reading and clearing the event buffer.

#include "ProtocolRig.h"

#include "image/ImageLayout.h"

#include <algorithm>

namespace kvt::testing {
namespace {

constexpr uint16_t kImageAddress = 0x1000;
constexpr uint16_t kEventAddress = 0x0800;

struct Request {
    uint16_t address;
    uint8_t count;
    bool operator==(const Request&) const = default;
};

std::vector<Request> addressesOf(const std::vector<SeenFrame>& frames)
{
    std::vector<Request> out;
    for (const auto& f : frames)
        out.push_back({f.address, f.count});
    return out;
}

// The requests that cover bytes [from, from + length) of a transfer of `total` bytes at `base`:
// each asks for `size` bytes, or what is left of the transfer, whether or not they are all marked.
std::vector<Request> coverage(uint16_t base, size_t from, size_t length, uint8_t size, size_t total)
{
    std::vector<Request> out;
    for (size_t at = from; at < from + length; at += size)
        out.push_back({static_cast<uint16_t>(base + at), static_cast<uint8_t>(std::min<size_t>(size, total - at))});
    return out;
}

ImageBytes imageOfSite(ProtocolRig& rig)
{
    BlockChecks checks{};
    PanelDefinition copy = rig.site;
    Panel06 image(copy, checks);
    image.Encode();
    return image.working();
}

TEST(Transfers, AReadOfWhatThePanelHoldsNeedsNoRequest)
{
    ProtocolRig rig;
    rig.connect();
    const size_t before = rig.requests.size();
    ASSERT_TRUE(rig.protocol->fromPanel());
    rig.run(6);
    // The read completes in its first tick, whose frame is the idle poll.
    EXPECT_EQ(rig.observer.reads, 1);
    EXPECT_TRUE(rig.requestsOf('E', before).empty());
    EXPECT_EQ(rig.requests.at(before).command, 'N');
    EXPECT_TRUE(rig.protocol->referenceValid());
    EXPECT_EQ(rig.observer.meters.back(), 100);
}

TEST(Transfers, AReadFetchesTheBlocksThatDifferWhole)
{
    ProtocolRig rig;
    rig.assign("Zone_Class[0].EntryDelay=33"); // block 1
    rig.assign("User_Class[3].Code=4321");     // block 3
    rig.connect();
    ASSERT_TRUE(rig.protocol->fromPanel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.reads == 1; }));

    // Each block from its first byte; the last request of a block runs on into the next one.
    std::vector<Request> expected = coverage(kImageAddress, 0, 353, 64, 1797);
    const auto block3 = coverage(kImageAddress, 936, 459, 64, 1797);
    expected.insert(expected.end(), block3.begin(), block3.end());
    EXPECT_EQ(addressesOf(rig.requestsOf('E')), expected);
    // What was read replaced the site's own values.
    EXPECT_EQ(imageOfSite(rig), rig.panel->memory());
    EXPECT_TRUE(rig.protocol->referenceValid());
}

TEST(Transfers, AWriteAfterAReadSendsOnlyTheChangedBytes)
{
    ProtocolRig rig;
    rig.connect();
    ASSERT_TRUE(rig.protocol->fromPanel());
    ASSERT_TRUE(rig.runUntilIdle());

    rig.assign("Zone_Class[0].EntryDelay=33");   // image byte 0
    rig.assign("Zone_Class[10].EntryDelay=40");  // image byte 20, within the first run
    rig.assign("Misc_Class[0].ZoneScanCount=7"); // image byte 162
    rig.assign("Scene_Class[1].Retries=9");      // image byte 712
    const size_t before = rig.requests.size();
    ASSERT_TRUE(rig.protocol->toPanel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.writes == 1; }));

    const std::vector<Request> expected{{kImageAddress + 0, 32}, {kImageAddress + 162, 32}, {kImageAddress + 712, 32}};
    EXPECT_EQ(addressesOf(rig.requestsOf('e', before)), expected);
    const auto writes = rig.requestsOf('e', before);
    const ImageBytes wanted = imageOfSite(rig);
    for (const auto& w : writes)
        EXPECT_TRUE(std::equal(w.data.begin(), w.data.end(), wanted.begin() + (w.address - kImageAddress)));
    // The write ends with the security code; the panel now holds the site.
    EXPECT_EQ(rig.requestLetters(before).back(), 's');
    EXPECT_EQ(rig.panel->memory(), wanted);
    EXPECT_EQ(rig.protocol->identity()->checks, rig.details.blockChecks);
}

TEST(Transfers, AWriteWithoutAReferenceSendsTheDifferingBlocksWhole)
{
    ProtocolRig rig;
    rig.assign("Misc_Class[0].ZoneScanCount=7"); // block 1 only
    rig.assign("Dial_Class[0].MicDtmf=77");      // block 2
    rig.connect();
    ASSERT_TRUE(rig.protocol->toPanel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.writes == 1; }));

    // Blocks 1 and 2 lie side by side: one run of writes from the start of the image.
    EXPECT_EQ(addressesOf(rig.requestsOf('e')), coverage(kImageAddress, 0, 353 + 583, 32, 1797));
    EXPECT_EQ(rig.panel->memory(), imageOfSite(rig));
    EXPECT_TRUE(rig.protocol->referenceValid());
}

TEST(Transfers, AWriteFollowedByAReadInANewConnectionReturnsWhatWasWritten)
{
    ProtocolRig rig;
    rig.assign("Numb_Class[2].Number=0W123");
    rig.connect();
    ASSERT_TRUE(rig.protocol->toPanel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.writes == 1; }));
    rig.protocol->hangup();
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.ends == 1; }));

    rig.site.SetAllDefaults(true);
    rig.connect();
    ASSERT_TRUE(rig.protocol->fromPanel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.reads == 1; }));
    EXPECT_EQ(rig.site.numbers.record(2).text(NumberRecord::Number), "0W123");
}

TEST(Transfers, AnImageOfLengthZeroCompletesAtOnce)
{
    RigOptions options;
    options.panel.reportedImageLength = 0;
    ProtocolRig rig(options);
    rig.assign("Misc_Class[0].ZoneScanCount=7");
    rig.connect();
    ASSERT_TRUE(rig.protocol->fromPanel());
    rig.run(6);
    EXPECT_EQ(rig.observer.reads, 1);
    ASSERT_TRUE(rig.protocol->toPanel());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.writes == 1; }));
    EXPECT_TRUE(rig.requestsOf('E').empty());
    EXPECT_TRUE(rig.requestsOf('e').empty());
    EXPECT_EQ(rig.requestsOf('s').size(), 1u);
}

TEST(Transfers, TheEventBufferTakes29Requests)
{
    ProtocolRig rig;
    rig.connect();
    ASSERT_TRUE(rig.protocol->obtainEvents());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.eventReads == 1; }));
    const auto requests = rig.requestsOf('E');
    ASSERT_EQ(requests.size(), 29u);
    EXPECT_EQ(addressesOf(requests), coverage(kEventAddress, 0, 1794, 64, 1794));
    EXPECT_EQ(requests.back().count, 2);
    EXPECT_EQ(*rig.observer.events, rig.panel->events());
    EXPECT_TRUE(rig.observer.commands.eventView);
    EXPECT_TRUE(rig.observer.commands.eventSave);
    EXPECT_TRUE(rig.observer.commands.eventPrint);
}

TEST(Transfers, ClearingEmptiesThePanelsRing)
{
    ProtocolRig rig;
    rig.connect();
    ASSERT_NE(rig.panel->events()[eventbuf::kRingOffset], 0);
    ASSERT_TRUE(rig.protocol->clearPanelEvents());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.clears == 1; }));
    EXPECT_EQ(rig.panel->events(), EventBuffer{});
    EXPECT_EQ(rig.protocol->eventBuffer()[eventbuf::kStatusOffset], 0);
}

TEST(Transfers, TheMeterFollowsTheRead)
{
    ProtocolRig rig;
    rig.connect();
    ASSERT_TRUE(rig.protocol->obtainEvents());
    ASSERT_TRUE(rig.runUntil([&] { return rig.observer.eventReads == 1; }));
    // 64 of 1794 bytes is 3 %, and so on up to 100.
    EXPECT_NE(std::find(rig.observer.meters.begin(), rig.observer.meters.end(), 3), rig.observer.meters.end());
    EXPECT_TRUE(std::is_sorted(rig.observer.meters.end() - 29, rig.observer.meters.end()));
    EXPECT_EQ(rig.observer.meters.back(), 100);
    EXPECT_NE(std::find(rig.observer.buttons.begin(), rig.observer.buttons.end(), SpeedButton::Obtain),
              rig.observer.buttons.end());
}

} // namespace
} // namespace kvt::testing
