#include "link/FrameReceiver.h"
#include "link/FrameSecrets.h"
#include "link/FrameWriter.h"
#include "link/TextLineTrace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <vector>

using namespace kvt;
using std::chrono::milliseconds;

namespace {

TEST(TextLineTrace, RecordLayout)
{
    const std::vector<uint8_t> n = {0x1B, 0x6A, 0x07, 0x4E, 0x00, 0x00, 0x00, 0xAD, 0x69};
    EXPECT_EQ(formatTraceRecord(TraceDirection::Sent, n, {}, milliseconds(3'723'045)),
              "01:02:03.045 TX 1B 6A 07 4E 00 00 00 AD 69");
    EXPECT_EQ(formatTraceRecord(TraceDirection::Received, std::vector<uint8_t>{0xA6}, {}, milliseconds(0)),
              "00:00:00.000 RX A6");
    EXPECT_EQ(formatTraceRecord(TraceDirection::Received, {}, {}, milliseconds(360'000'000)), "100:00:00.000 RX");
}

TEST(TextLineTrace, RangesPastTheRecordAreCutOff)
{
    const std::vector<uint8_t> bytes = {1, 2, 3};
    const ByteRange ranges[] = {{2, 100}, {7, 1}, {0, 0}};
    EXPECT_EQ(formatTraceRecord(TraceDirection::Sent, bytes, ranges, milliseconds(0)), "00:00:00.000 TX 01 02 **");
}

// The security-code command carries the code's digits in its eight data bytes; neither they nor
// the FCS computed over them may be readable in the trace.
TEST(TextLineTrace, SecurityCodeCommandIsMasked)
{
    const std::vector<uint8_t> s1234 = buildFrame({'s', 0, 8, {1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF}});
    const auto secret = frameSecretRanges(s1234.size(), 0, 8);
    std::ostringstream out;
    TextLineTrace trace(out);
    trace.writeMasked(TraceDirection::Sent, s1234, secret, milliseconds(1500));
    EXPECT_EQ(out.str(), "00:00:01.500 TX 1B 6A 0F 73 00 00 08 ** ** ** ** ** ** ** ** ** **\n");
}

// On the receiving side the identify reply is traced once the receiver has found it, with its
// eight code bytes (data offset 20) and its FCS masked.
TEST(TextLineTrace, IdentifyReplyIsMaskedWhenTracedFromTheReceiver)
{
    std::vector<uint8_t> data(28, 0x00);
    data[0] = 0x6C; // version 620
    data[1] = 0x02;
    data[2] = 6;
    for (size_t i = 0; i < 8; ++i)
        data[20 + i] = static_cast<uint8_t>(9 - i);
    const std::vector<uint8_t> reply = buildFrame({'V', 0, 28, data}, frame::Direction::FromPanel);

    std::ostringstream out;
    TextLineTrace trace(out);
    FrameReceiver receiver([](const Frame&) {});
    receiver.setUnitObserver([&](std::span<const uint8_t> bytes, FrameReceiver::Unit) {
        const bool identify = bytes.size() > frame::kCommandOffset && bytes[frame::kCommandOffset] == 'V';
        if (identify)
            trace.writeMasked(TraceDirection::Received, bytes, frameSecretRanges(bytes.size(), 20, 8), milliseconds(0));
        else
            trace.write(TraceDirection::Received, bytes, milliseconds(0));
    });
    receiver.feed(reply, true);

    EXPECT_EQ(out.str(), "00:00:00.000 RX 1B A6 23 56 00 00 1C 6C 02 06 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                         " 00 00 00 ** ** ** ** ** ** ** ** ** **\n");
}

} // namespace
