#pragma once
// The line trace: every byte on the serial line, both ways, with the time it passed. Whoever
// opens the link decides whether to trace (the "trace" marker file) and supplies the times.
// The security code must never appear in a trace: the writer of each record names the ranges of
// its bytes that are secret, and the trace shows them masked.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kvt {

inline constexpr std::string_view kLineTraceFileName = "KVT16.TRC";

enum class TraceDirection {
    Sent,
    Received,
};

// Bytes [offset, offset + length) of one record. Ranges that reach past the record are cut off.
struct ByteRange {
    size_t offset = 0;
    size_t length = 0;
};

class LineTrace {
public:
    virtual ~LineTrace() = default;

    // `time` is measured from a point of the caller's choosing (the start of the run, midnight).
    virtual void writeMasked(TraceDirection direction, std::span<const uint8_t> bytes,
                             std::span<const ByteRange> secret, std::chrono::milliseconds time) = 0;

    void write(TraceDirection direction, std::span<const uint8_t> bytes, std::chrono::milliseconds time)
    {
        writeMasked(direction, bytes, {}, time);
    }
};

} // namespace kvt
