#pragma once
#include <cstdint>
#include <vector>

namespace kvt {

// The fields of one frame, either direction. The count is carried as given: in a read request
// it is the number of bytes asked for while no data follows, so it need not equal data.size().
struct Frame {
    uint8_t command = 0;
    uint16_t address = 0;
    uint8_t count = 0;
    std::vector<uint8_t> data;

    bool operator==(const Frame&) const = default;
};

} // namespace kvt
