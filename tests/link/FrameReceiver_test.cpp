/*
 * Feeds streams of bytes to a FrameReceiver and checks which panel frames come out, and that it
 * finds its place again after noise, damage or a lost carrier. The fixture gathers accepted frames
 * through the handler and labelled runs of bytes through the unit observer. A frame takes nine
 * bytes plus its data; the length byte counts what follows the lead-in and the direction byte, so
 * the nine-byte idle reply carries 7. Lengths from 7 to 0x47 therefore fit the 73-byte limit.
 */
#include "link/FrameReceiver.h"
#include "link/FrameWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace kvt;

namespace {

using Bytes = std::vector<uint8_t>;

// A panel's idle reply, written out: 1B A6 07 'N' 0000 00 and its FCS.
const Bytes kPanelN = {0x1B, 0xA6, 0x07, 0x4E, 0x00, 0x00, 0x00, 0x2A, 0x5F};
// A read reply whose two data bytes are a lead-in and a panel direction byte.
const Bytes kPanelEWithMarkers = {0x1B, 0xA6, 0x09, 0x45, 0x00, 0x10, 0x02, 0x1B, 0xA6, 0x6E, 0x17};

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes panelFrame(uint8_t command, Bytes data = {})
{
    const auto count = static_cast<uint8_t>(data.size());
    return buildFrame({command, 0x0100, count, std::move(data)}, frame::Direction::FromPanel);
}

class FrameReceiverTest : public ::testing::Test {
protected:
    FrameReceiverTest()
    {
        receiver.setUnitObserver([this](std::span<const uint8_t> bytes, FrameReceiver::Unit unit) {
            units.emplace_back(Bytes(bytes.begin(), bytes.end()), unit);
        });
    }

    void feed(const Bytes& bytes, bool carrier = true) { receiver.feed(bytes, carrier); }
    void feedOneByOne(const Bytes& bytes)
    {
        for (uint8_t b : bytes)
            receiver.feed(std::span<const uint8_t>(&b, 1), true);
    }
    std::string commands() const
    {
        std::string s;
        for (const auto& f : frames)
            s += static_cast<char>(f.command);
        return s;
    }

    std::vector<Frame> frames;
    std::vector<std::pair<Bytes, FrameReceiver::Unit>> units;
    FrameReceiver receiver{[this](const Frame& f) { frames.push_back(f); }};
};

TEST_F(FrameReceiverTest, AcceptsTheWrittenOutIdleReply)
{
    feed(kPanelN);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (Frame{'N', 0, 0, {}}));
    EXPECT_EQ(receiver.collected(), 0u);
}

TEST_F(FrameReceiverTest, ProgramDirectionIsNeverRecognised)
{
    Bytes toPanel = kPanelN;
    toPanel[1] = 0x6A;
    feed(toPanel);
    feed(toPanel + toPanel);
    EXPECT_TRUE(frames.empty());
}

TEST_F(FrameReceiverTest, HandsOverCommandAddressCountAndData)
{
    feed(kPanelEWithMarkers);
    ASSERT_EQ(frames.size(), 1u);
    // The address bytes 00 10 are read low byte first, giving 0x1000. The 1B A6 in the data must
    // not restart the search.
    EXPECT_EQ(frames[0], (Frame{'E', 0x1000, 2, {0x1B, 0xA6}}));
}

// Whatever stands before a frame, the frame itself is still found, whether the bytes come in one
// delivery or one at a time.
TEST_F(FrameReceiverTest, ResynchronisesAfterGarbage)
{
    // The hard cases end in something that looks like a start. In 1B 1B A6 the second lead-in has
    // to count as a new beginning; 02 is below the smallest length, 7; 0x48 is 72 and would need
    // 74 bytes.
    const std::pair<const char*, Bytes> prefixes[] = {
        {"stray bytes", {0x00, 0x41, 0xA6, 0xFF}},
        {"lone lead-in", {0x1B, 0x00}},
        {"lead-in then lead-in", {0x1B}},
        {"two lead-ins", {0x1B, 0x1B}},
        {"false start with direction", {0x1B, 0xA6, 0x02}},
        {"length above the buffer", {0x1B, 0xA6, 0x48}},
        {"program frame", Bytes{0x1B, 0x6A, 0x07, 0x4E, 0x00, 0x00, 0x00, 0xAD, 0x69}},
    };
    for (const auto& [name, prefix] : prefixes) {
        for (bool oneByOne : {false, true}) {
            frames.clear();
            receiver.reset();
            if (oneByOne)
                feedOneByOne(prefix + kPanelN);
            else
                feed(prefix + kPanelN);
            EXPECT_EQ(commands(), "N") << name << (oneByOne ? " (byte by byte)" : "");
        }
    }
}

TEST_F(FrameReceiverTest, BadFcsIsDroppedAndTheNextFrameIsTaken)
{
    Bytes damaged = kPanelEWithMarkers;
    // Changes the second data byte from A6 to A7. The length is untouched, so the receiver still
    // finds the frame's end, and the next frame starts on the right byte.
    damaged[8] ^= 0x01;
    feed(damaged + kPanelN);
    EXPECT_EQ(commands(), "N");
    ASSERT_GE(units.size(), 2u);
    EXPECT_EQ(units[0], std::make_pair(damaged, FrameReceiver::Unit::BadFcs));
    EXPECT_EQ(units[1], std::make_pair(kPanelN, FrameReceiver::Unit::GoodFrame));
}

TEST_F(FrameReceiverTest, TwoFramesInOneDeliveryInOrder)
{
    feed(panelFrame('V', Bytes(28, 0x01)) + panelFrame('R', Bytes(14, 0x02)));
    EXPECT_EQ(commands(), "VR");
    EXPECT_EQ(frames[0].data.size(), 28u);
    EXPECT_EQ(frames[1].data.size(), 14u);
}

TEST_F(FrameReceiverTest, FrameSplitAcrossDeliveries)
{
    // The cut falls inside the data, between 1B and A6, so the receiver must keep its place across
    // deliveries.
    feed(Bytes(kPanelEWithMarkers.begin(), kPanelEWithMarkers.begin() + 8));
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(receiver.collected(), 8u);
    feed(Bytes(kPanelEWithMarkers.begin() + 8, kPanelEWithMarkers.end()));
    EXPECT_EQ(commands(), "E");
}

TEST_F(FrameReceiverTest, BytesWithoutCarrierAreNotCounted)
{
    feed(kPanelN, false);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(receiver.collected(), 0u);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].second, FrameReceiver::Unit::NoCarrier);

    feed(kPanelN);
    EXPECT_EQ(commands(), "N");
}

TEST_F(FrameReceiverTest, CarrierDropInsideAFrameSpoilsIt)
{
    // Five of nine bytes are kept and the last four are lost with the carrier. The next feed's
    // first four bytes, 1B A6 07 4E, fill the gap, so the FCS fails, and its remaining five hold
    // no lead-in; the feed after that yields the one N.
    feed(Bytes(kPanelN.begin(), kPanelN.begin() + 5));
    feed(Bytes(kPanelN.begin() + 5, kPanelN.end()), false);
    feed(kPanelN); // completes the first frame with the wrong bytes, then hunts again
    feed(kPanelN);
    EXPECT_EQ(commands(), "N");
}

// The length byte delimits the frame; one that can never be matched within 73 bytes is given up
// at once and the search starts again at the next lead-in.
TEST_F(FrameReceiverTest, UnmatchableLengthIsGivenUp)
{
    for (uint8_t length : {0x00, 0x06, 0x48, 0xFF}) {
        frames.clear();
        receiver.reset();
        Bytes bogus = {0x1B, 0xA6, length, 'V'};
        // Pads with zeros past 73 bytes and without a further lead-in. A receiver that took 0xFF
        // as a length would still be waiting for 257 bytes and swallow the frame behind it.
        bogus.resize(80, 0x00);
        feed(bogus + kPanelN);
        EXPECT_EQ(commands(), "N") << "length " << int(length);
    }
}

TEST_F(FrameReceiverTest, NeverCollectsMoreThanAFullFrame)
{
    Bytes longest = panelFrame('E', Bytes(64, 0x1B));
    ASSERT_EQ(longest.size(), 73u);
    longest.back() ^= 0xFF; // bad FCS: dropped after exactly 73 bytes
    feed(longest);
    EXPECT_EQ(receiver.collected(), 0u);
    feed(kPanelN);
    EXPECT_EQ(commands(), "N");

    feed(panelFrame('E', Bytes(64, 0xA6)));
    EXPECT_EQ(commands(), "NE");
}

TEST_F(FrameReceiverTest, ObserverSeesEveryByteOnce)
{
    const Bytes stream = Bytes{0x00, 0x1B, 0x00} + kPanelN + Bytes{0x1B, 0xA6, 0x02} + kPanelEWithMarkers;
    feed(stream);
    Bytes seen;
    // Joining the units in order gives back the stream, so no byte is lost, repeated or moved,
    // whether it was noise, an abandoned start or part of a frame.
    for (const auto& [bytes, unit] : units)
        seen.insert(seen.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(seen, stream);
    EXPECT_EQ(commands(), "NE");
}

TEST_F(FrameReceiverTest, HandlerMayResetTheReceiver)
{
    // The handler needs the receiver's address before that receiver exists. It captures self by
    // reference, so pointing self at resetting before the feed is enough. Both frames come in one
    // delivery: the reset during the first must not drop the bytes of the second.
    FrameReceiver* self = &receiver;
    FrameReceiver resetting([&](const Frame& f) {
        frames.push_back(f);
        self->reset();
    });
    self = &resetting;
    resetting.feed(kPanelN + kPanelN, true);
    EXPECT_EQ(commands(), "NN");
}

} // namespace
