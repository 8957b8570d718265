/*
 * Compresses and inflates whole buffers through zlib. Both directions run the same loop: point the
 * stream at the unread input and the free output, call zlib, then advance two counters by how far
 * the avail fields fell. The output vector doubles when it is full and is cut to the produced
 * length at the end. Each call begins by resetting its thread's stream, which also clears the
 * state left by a call that threw.
 */
#include "database/RawDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace kvt {
namespace {

constexpr int kRawWindowBits = -15; // negative: raw stream, 32 KB window
constexpr int kNormalLevel = 6;
constexpr int kDefaultMemLevel = 8;
// zlib counts in uInt; feed it in pieces that always fit.
constexpr std::size_t kPiece = std::numeric_limits<uInt>::max() / 2;
constexpr std::size_t kFirstOutputGuess = 4096;

uInt pieceOf(std::size_t remaining) { return static_cast<uInt>(std::min(remaining, kPiece)); }

// Owns one zlib state for its lifetime. It cannot be copied, since both copies would end the same
// state and zlib's state also points back to its z_stream.
class DeflateStream {
public:
    DeflateStream()
    {
        if (deflateInit2(&z, kNormalLevel, Z_DEFLATED, kRawWindowBits, kDefaultMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("cannot start the compressor");
    }
    ~DeflateStream() { deflateEnd(&z); }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;

    z_stream z{};
};

class InflateStream {
public:
    InflateStream()
    {
        if (inflateInit2(&z, kRawWindowBits) != Z_OK)
            throw std::runtime_error("cannot start the decompressor");
    }
    ~InflateStream() { inflateEnd(&z); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream z{};
};

// Each thread keeps one stream of each kind and resets it for the next use: starting a compressor
// allocates about 256 KB and clears its tables, more than compressing a small entry costs. A reset
// stream gives the same bytes as a new one.
z_stream& resetDeflater()
{
    thread_local DeflateStream stream;
    if (deflateReset(&stream.z) != Z_OK)
        throw std::runtime_error("cannot start the compressor");
    return stream.z;
}

z_stream& resetInflater()
{
    thread_local InflateStream stream;
    if (inflateReset(&stream.z) != Z_OK)
        throw std::runtime_error("cannot start the decompressor");
    return stream.z;
}

} // namespace

std::vector<uint8_t> rawDeflate(std::span<const uint8_t> input)
{
    z_stream& z = resetDeflater();
    // The bound covers the first piece only; longer input relies on the doubling below.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(std::min(input.size(), kPiece))) + 64);
    std::size_t consumed = 0;
    std::size_t produced = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (produced == out.size())
            out.resize(out.size() * 2);
        // zlib declares its input pointer non-const but does not write through it.
        z.next_in = const_cast<Bytef*>(input.data() + consumed);
        z.avail_in = pieceOf(input.size() - consumed);
        z.next_out = out.data() + produced;
        z.avail_out = pieceOf(out.size() - produced);
        const uInt inBefore = z.avail_in;
        const uInt outBefore = z.avail_out;
        // Z_FINISH is passed once the rest of the input fits this piece. Empty input qualifies at
        // once (0 + 0 == 0) and still gives a complete stream.
        const bool lastPiece = consumed + z.avail_in == input.size();
        result = deflate(&z, lastPiece ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR)
            throw std::runtime_error("the compressor failed");
        consumed += inBefore - z.avail_in;
        produced += outBefore - z.avail_out;
        // Z_BUF_ERROR alone is not fatal: it also comes when output space runs out, and the next
        // round grows the buffer. It is an error only if nothing moved although there was room.
        if (result == Z_BUF_ERROR && inBefore == z.avail_in && outBefore == z.avail_out && outBefore > 0)
            throw std::runtime_error("the compressor made no progress");
    }
    out.resize(produced);
    return out;
}

std::vector<uint8_t> rawInflate(std::span<const uint8_t> compressed, std::size_t maxOutput)
{
    z_stream& z = resetInflater();
    // One byte of room past the limit tells "exactly at the limit" from "beyond it".
    const std::size_t capacity = maxOutput == std::numeric_limits<std::size_t>::max() ? maxOutput : maxOutput + 1;
    // 100 compressed bytes start with 4096 bytes of room and 10000 with 40000, but a limit of 1000
    // caps either at 1001.
    std::vector<uint8_t> out(std::min(capacity, std::max(kFirstOutputGuess, compressed.size() * 4)));
    std::size_t consumed = 0;
    std::size_t produced = 0;
    for (;;) {
        if (produced == out.size()) {
            if (out.size() == capacity)
                throw InflateError("the data inflates to more than " + std::to_string(maxOutput) + " bytes");
            out.resize(std::min(capacity, out.size() * 2));
        }
        z.next_in = const_cast<Bytef*>(compressed.data() + consumed);
        z.avail_in = pieceOf(compressed.size() - consumed);
        z.next_out = out.data() + produced;
        z.avail_out = pieceOf(out.size() - produced);
        const uInt inBefore = z.avail_in;
        const uInt outBefore = z.avail_out;
        const int result = inflate(&z, Z_NO_FLUSH);
        consumed += inBefore - z.avail_in;
        produced += outBefore - z.avail_out;
        // The end of the stream decides, not the end of the input, so trailing bytes stay unread.
        if (result == Z_STREAM_END)
            break;
        if (result == Z_DATA_ERROR)
            throw InflateError(std::string("the compressed data is damaged (") + (z.msg ? z.msg : "bad data") + ")");
        if (result == Z_MEM_ERROR)
            throw std::bad_alloc();
        if (result == Z_NEED_DICT || result == Z_STREAM_ERROR)
            throw InflateError("the compressed data is damaged");
        // Z_OK and Z_BUF_ERROR both arrive here, and progress tells them apart. Truncated input is
        // used up in one round; a later round then moves nothing and reports the early end.
        const bool progressed = inBefore != z.avail_in || outBefore != z.avail_out;
        if (!progressed && consumed == compressed.size())
            throw InflateError("the compressed data ends before its stream does");
        if (!progressed)
            throw InflateError("the compressed data is damaged");
    }
    // The stream can end exactly on the spare byte: with a limit of 10, 11 bytes leave the loop
    // normally and are refused here.
    if (produced > maxOutput)
        throw InflateError("the data inflates to more than " + std::to_string(maxOutput) + " bytes");
    out.resize(produced);
    return out;
}

} // namespace kvt
