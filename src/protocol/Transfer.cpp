/*
 * Tracks how far a block of bytes has moved between the panel and a caller's buffer. After
 * start(), each round skips unmarked bytes, takes a count, notes it with requested() and hands the
 * reply to one of the accept methods, which moves the cursor on. The buffer and mask are only
 * viewed, so the caller must keep both alive while the transfer uses them.
 */
#include "protocol/Transfer.h"

#include "protocol/ChangeMask.h"
#include "protocol/ProtocolFault.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kvt {

void Transfer::start(uint16_t address, uint16_t total, std::span<uint8_t> data, std::span<const uint8_t> mask)
{
    if (total > data.size() || (!mask.empty() && total > mask.size()))
        throw std::logic_error("a transfer of " + std::to_string(total) + " bytes does not fit its buffer");
    address_ = address;
    total_ = total;
    done_ = 0;
    outstanding_ = 0;
    data_ = data;
    mask_ = mask;
}

void Transfer::clear() { start(0, 0, {}); }

int Transfer::percent() const
{
    if (total_ == 0)
        return complete() ? 100 : 0;
    // Rounds down, so 100 appears only when all is done: 299 of 300 gives 99.
    return static_cast<int>(size_t{done_} * 100 / total_);
}

void Transfer::skipUnmarked()
{
    if (mask_.empty())
        return;
    while (done_ < total_ && mask_[done_] == kLeaveByte)
        advance(1);
}

uint8_t Transfer::nextCount(size_t limit) const
{
    // The cap of 255 keeps the cast from wrapping. With 300 in total, 256 done and a limit of 64,
    // the result is 44.
    return static_cast<uint8_t>(std::min<size_t>(size_t{total_} - done_, std::min<size_t>(limit, 255)));
}

std::span<const uint8_t> Transfer::pendingBytes(size_t count) const
{
    return std::span<const uint8_t>(data_).subspan(done_, std::min<size_t>(count, size_t{total_} - done_));
}

// Throws before the caller has changed anything, so a refused reply leaves the cursor and the
// outstanding count as they were.
void Transfer::checkCount(uint8_t count, const char* what) const
{
    if (count > outstanding_)
        throw ProtocolFault(std::string("the panel's ") + what + " reply counts " + std::to_string(count) +
                            " bytes where " + std::to_string(outstanding_) + " were asked for");
    if (count > size_t{total_} - done_)
        throw ProtocolFault(std::string("the panel's ") + what + " reply counts " + std::to_string(count) +
                            " bytes, past the end of the transfer (" + std::to_string(total_ - done_) + " left)");
}

Transfer::Reply Transfer::acceptRead(uint8_t count, std::span<const uint8_t> data)
{
    if (outstanding_ == 0)
        return Reply::Stale;
    checkCount(count, "read");
    if (data.size() < count)
        throw ProtocolFault("the panel's read reply counts " + std::to_string(count) + " bytes but carries " +
                            std::to_string(data.size()));
    std::copy_n(data.begin(), count, data_.begin() + done_);
    // Cleared even after a short reply: if 64 bytes were asked for and 40 came, the cursor moves
    // by 40 and the next request starts there.
    outstanding_ = 0;
    advance(count);
    return Reply::Accepted;
}

Transfer::Reply Transfer::acceptWritten(uint8_t count)
{
    if (outstanding_ == 0)
        return Reply::Stale;
    checkCount(count, "write");
    outstanding_ = 0;
    advance(count);
    return Reply::Accepted;
}

void Transfer::advance(size_t count)
{
    // Both fields move together. The address wraps from 0xFFFF to 0; done_ stays within total_
    // because the callers have checked the count.
    address_ = static_cast<uint16_t>(address_ + count);
    done_ = static_cast<uint16_t>(done_ + count);
}

} // namespace kvt
