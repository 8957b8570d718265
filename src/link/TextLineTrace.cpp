/*
 * Formats a record of line traffic as one line of text and writes it to the stream. The secret
 * ranges are first spread into one flag per byte, so ranges that overlap or come in no order need
 * no care while the bytes are printed.
 */
#include "link/TextLineTrace.h"

#include <algorithm>
#include <vector>

namespace kvt {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Shows the last two digits only, so 345 gives 45; appendTime relies on this for the end of the
// milliseconds.
void appendTwoDigits(std::string& out, int64_t value)
{
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

void appendTime(std::string& out, std::chrono::milliseconds time)
{
    const int64_t ms = std::max<int64_t>(0, time.count());
    const int64_t hours = ms / 3'600'000;
    // Hours do not wrap: 7 prints as 07 and 123 as 123.
    out += std::to_string(hours / 10);
    out.push_back(static_cast<char>('0' + hours % 10));
    out.push_back(':');
    appendTwoDigits(out, ms / 60'000 % 60);
    out.push_back(':');
    appendTwoDigits(out, ms / 1000 % 60);
    out.push_back('.');
    out.push_back(static_cast<char>('0' + ms / 100 % 10));
    appendTwoDigits(out, ms % 100);
}

std::vector<bool> secretMask(size_t size, std::span<const ByteRange> secret)
{
    std::vector<bool> masked(size, false);
    for (const ByteRange& r : secret) {
        if (r.offset >= size)
            continue;
        // Limiting the length to what remains keeps offset plus length from overflowing. With 10
        // bytes, offset 8 and length 5 mask bytes 8 and 9.
        const size_t end = r.offset + std::min(r.length, size - r.offset);
        std::fill(masked.begin() + static_cast<std::ptrdiff_t>(r.offset),
                  masked.begin() + static_cast<std::ptrdiff_t>(end), true);
    }
    return masked;
}

} // namespace

std::string formatTraceRecord(TraceDirection direction, std::span<const uint8_t> bytes,
                              std::span<const ByteRange> secret, std::chrono::milliseconds time)
{
    std::string out;
    out.reserve(16 + 3 * bytes.size());
    appendTime(out, time);
    out += direction == TraceDirection::Sent ? " TX" : " RX";
    const std::vector<bool> masked = secretMask(bytes.size(), secret);
    for (size_t i = 0; i < bytes.size(); ++i) {
        out.push_back(' ');
        if (masked[i]) {
            out += "**";
        } else {
            out.push_back(kHexDigits[bytes[i] >> 4]);
            out.push_back(kHexDigits[bytes[i] & 0x0F]);
        }
    }
    return out;
}

void TextLineTrace::writeMasked(TraceDirection direction, std::span<const uint8_t> bytes,
                                std::span<const ByteRange> secret, std::chrono::milliseconds time)
{
    out_ << formatTraceRecord(direction, bytes, secret, time) << '\n';
    // Flushed after each record, so finished lines do not wait in the stream's buffer if the
    // program ends abruptly.
    out_.flush();
}

} // namespace kvt
