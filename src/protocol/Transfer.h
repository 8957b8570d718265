#pragma once
// The transfer cursor of a read, write or event read and the buffer it moves over: the panel
// address, the total, the bytes done, and the data and mask positions (which stay level with
// done). Lengths in the panel's replies are checked here, so that no reply can move the cursor
// past its total, its buffer or what was asked for.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kvt {

class Transfer {
public:
    enum class Reply {
        Accepted,
        Stale, // no request is outstanding (an answer to a request sent twice): nothing changed
    };

    // Starts at `address` over the first `total` bytes of `data`; an empty mask marks every byte.
    // Refuses, with std::logic_error, a total beyond the data or the mask.
    void start(uint16_t address, uint16_t total, std::span<uint8_t> data, std::span<const uint8_t> mask = {});
    // Address and total 0: an operation that moves no bytes.
    void clear();

    uint16_t address() const { return address_; }
    uint16_t total() const { return total_; }
    uint16_t done() const { return done_; }
    bool complete() const { return done_ >= total_; }
    // done x 100 / total; a transfer of nothing is 100 once complete.
    int percent() const;

    // Moves past the bytes whose mask is 0.
    void skipUnmarked();
    // The count of the next request: the bytes left, at most `limit`.
    uint8_t nextCount(size_t limit) const;
    // The bytes at the data position (for a write).
    std::span<const uint8_t> pendingBytes(size_t count) const;

    // A read or write request for `count` bytes has been sent from the current position.
    void requested(uint8_t count) { outstanding_ = count; }

    // A read reply: copies its `count` bytes to the data position and advances (a count of 0
    // moves nothing, so the same request goes again). Refuses, with ProtocolFault, a count above
    // what was asked for or beyond the total, and a data field shorter than the count.
    Reply acceptRead(uint8_t count, std::span<const uint8_t> data);
    // A write reply: advances by the count written, with the same checks.
    Reply acceptWritten(uint8_t count);

private:
    void checkCount(uint8_t count, const char* what) const;
    void advance(size_t count);

    uint16_t address_ = 0;
    uint16_t total_ = 0;
    uint16_t done_ = 0;
    uint8_t outstanding_ = 0;
    std::span<uint8_t> data_;
    std::span<const uint8_t> mask_;
};

} // namespace kvt
