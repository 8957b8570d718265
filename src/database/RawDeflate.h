#pragma once
// Whole-buffer raw DEFLATE (RFC 1951: no zlib or gzip header, no trailer), the codec of the
// container's entries and of the configuration and event files.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvt {

// Raised when compressed data cannot be inflated; the message says why.
class InflateError : public std::runtime_error {
public:
    explicit InflateError(const std::string& reason) : std::runtime_error(reason) {}
};

// Compresses the whole input as one raw DEFLATE stream (32 KB window, normal level 6).
std::vector<uint8_t> rawDeflate(std::span<const uint8_t> input);

// Inflates one raw DEFLATE stream. Bytes after the end of the stream are ignored. Throws
// InflateError when the data is damaged, ends before the stream does, or would inflate to
// more than maxOutput bytes.
std::vector<uint8_t> rawInflate(std::span<const uint8_t> compressed, std::size_t maxOutput);

} // namespace kvt
