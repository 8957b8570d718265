#include "link/FrameReceiver.h"

#include "util/Crc16.h"
#include "util/LittleEndian.h"

namespace kvt {

using namespace frame;

FrameReceiver::FrameReceiver(FrameHandler onFrame, Direction accepted)
    : onFrame_(std::move(onFrame)), accepted_(static_cast<uint8_t>(accepted))
{
    skipped_.reserve(kMaxFrameSize);
}

void FrameReceiver::feed(std::span<const uint8_t> bytes, bool carrier)
{
    if (!carrier) {
        flushSkipped();
        report(bytes, Unit::NoCarrier);
        return;
    }
    for (uint8_t b : bytes)
        take(b);
    flushSkipped();
}

void FrameReceiver::reset()
{
    for (size_t i = 0; i < count_; ++i)
        skip(buffer_[i]);
    count_ = 0;
    flushSkipped();
}

void FrameReceiver::take(uint8_t byte)
{
    if (count_ == 0) {
        if (byte != kLeadIn) {
            skip(byte);
            return;
        }
        flushSkipped();
    }
    buffer_[count_++] = byte;

    if (count_ == kDirectionOffset + 1 && byte != accepted_) {
        // A lead-in byte in the direction's place may itself start the frame we are looking for.
        abandonCandidate(byte == kLeadIn ? 1 : 0);
        return;
    }
    if (count_ == kLengthOffset + 1 && (byte < kMinLength || byte > kMaxLength)) {
        // This length could never be matched within the buffer: start looking again.
        abandonCandidate(0);
        return;
    }
    if (count_ >= kMinFrameSize && count_ == size_t{buffer_[kLengthOffset]} + kFcsSize) {
        complete();
        return;
    }
    if (count_ == buffer_.size())
        abandonCandidate(0); // never passes the buffer, whatever the length byte said
}

void FrameReceiver::complete()
{
    const std::span<const uint8_t> whole(buffer_.data(), count_);
    const bool good = Crc16Block(whole) == kCrc16GoodResidue;
    // Copy out before anyone is called back: a handler may feed or reset this receiver.
    const std::vector<uint8_t> bytes(whole.begin(), whole.end());
    count_ = 0;

    report(bytes, good ? Unit::GoodFrame : Unit::BadFcs);
    if (!good || !onFrame_)
        return;
    Frame f;
    f.command = bytes[kCommandOffset];
    f.address = readU16(bytes, kAddressOffset);
    f.count = bytes[kCountOffset];
    f.data.assign(bytes.begin() + kDataOffset, bytes.end() - kFcsSize);
    onFrame_(f);
}

// Drops the frame being collected except its last `keep` bytes, which start the next one.
void FrameReceiver::abandonCandidate(size_t keep)
{
    const size_t dropped = count_ - keep;
    for (size_t i = 0; i < dropped; ++i)
        skip(buffer_[i]);
    for (size_t i = 0; i < keep; ++i)
        buffer_[i] = buffer_[dropped + i];
    if (keep > 0)
        flushSkipped();
    count_ = keep;
}

void FrameReceiver::skip(uint8_t byte)
{
    skipped_.push_back(byte);
    if (skipped_.size() == kMaxFrameSize)
        flushSkipped();
}

void FrameReceiver::flushSkipped()
{
    if (skipped_.empty())
        return;
    std::vector<uint8_t> bytes;
    bytes.swap(skipped_); // the observer may feed bytes again
    skipped_.reserve(kMaxFrameSize);
    report(bytes, Unit::Discarded);
}

void FrameReceiver::report(std::span<const uint8_t> bytes, Unit unit)
{
    if (observer_ && !bytes.empty())
        observer_(bytes, unit);
}

} // namespace kvt
