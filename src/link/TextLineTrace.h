#pragma once
#include "link/LineTrace.h"

#include <ostream>
#include <string>

namespace kvt {

// Writes the trace as text, one line per record:
//
//   00:01:02.345 TX 1B 6A 0F 73 00 00 08 ** ** ** ** ** ** ** ** ** **
//
// time (hours:minutes:seconds.milliseconds), TX for sent or RX for received, then each byte in
// hexadecimal. A secret byte is shown as "**" whatever its value; nothing else is masked.
class TextLineTrace : public LineTrace {
public:
    explicit TextLineTrace(std::ostream& out) : out_(out) {}

    void writeMasked(TraceDirection direction, std::span<const uint8_t> bytes, std::span<const ByteRange> secret,
                     std::chrono::milliseconds time) override;

private:
    std::ostream& out_;
};

// One record as TextLineTrace writes it, without the line end.
std::string formatTraceRecord(TraceDirection direction, std::span<const uint8_t> bytes,
                              std::span<const ByteRange> secret, std::chrono::milliseconds time);

} // namespace kvt
