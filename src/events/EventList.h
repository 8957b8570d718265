#pragma once
// The decoded event list: the panel's ring walked backwards from the slot it writes next,
// so the newest event comes first, up to the first empty slot or 256 lines.

#include "events/EventLine.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kvt {

class EventList {
public:
    static constexpr size_t kMaxLines = 256;

    // Rebuilds the list from a whole 1794-byte buffer. A buffer of any other size is
    // refused with FormatError and the list stays as it was.
    void Decode(std::span<const uint8_t> buffer);

    const std::vector<EventLine>& lines() const { return lines_; }
    size_t count() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }

private:
    std::vector<EventLine> lines_;
};

} // namespace kvt
