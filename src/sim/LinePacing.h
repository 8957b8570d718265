#pragma once
// The time bytes take on a serial line: 10 bits each (start, 8 data, stop) at the baud rate.
// Given when bytes are handed over, it says when each one has arrived at the other end.

#include <algorithm>
#include <cstdint>

namespace kvt {

class LinePacing {
public:
    // Baud 0 means the line takes no time.
    explicit LinePacing(int32_t baud) : byteNanoseconds_(baud > 0 ? int64_t{10'000'000'000} / baud : 0) {}

    int64_t byteNanoseconds() const { return byteNanoseconds_; }

    // A byte handed over at `now` arrives after the bytes before it and one byte time.
    int64_t arrival(int64_t now)
    {
        last_ = std::max(now, last_) + byteNanoseconds_;
        return last_;
    }
    // When the line is free again.
    int64_t freeAt() const { return last_; }
    void reset() { last_ = 0; }

private:
    int64_t byteNanoseconds_;
    int64_t last_ = 0;
};

} // namespace kvt
