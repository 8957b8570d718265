#include "database/BlockRuns.h"

#include <algorithm>
#include <numeric>

namespace kvt {
namespace {

// A structure's blocks lie among the data blocks taken between its growths (a directory block
// every eight or so entries). A file call costs about as much as copying several kilobytes, so
// blocks up to this many apart are read in one call, gap included, up to a bounded size.
constexpr std::int64_t kLargestGap = 16;
constexpr std::size_t kLargestRead = std::size_t{1} << 20;

} // namespace

ReadBlocks readBlockRuns(RandomAccessFile& file, std::span<const std::int32_t> blocks, std::size_t blockSize)
{
    ReadBlocks read;
    read.bytes.assign(blocks.size() * blockSize, 0);
    // In file order, each block's place in the result kept.
    std::vector<std::size_t> order(blocks.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return blocks[a] < blocks[b]; });
    const std::size_t largestSpan = std::max<std::size_t>(1, kLargestRead / blockSize);
    std::vector<std::uint8_t> span;
    std::size_t first = 0;
    while (first < order.size()) {
        const std::int64_t start = blocks[order[first]];
        std::size_t last = first;
        while (last + 1 < order.size()) {
            const std::int64_t next = blocks[order[last + 1]];
            if (next - blocks[order[last]] > kLargestGap + 1 ||
                static_cast<std::size_t>(next - start) + 1 > largestSpan)
                break;
            ++last;
        }
        if (start < 0) {
            read.complete = false;
            first = last + 1;
            continue;
        }
        const auto spanBlocks = static_cast<std::size_t>(blocks[order[last]] - start) + 1;
        span.assign(spanBlocks * blockSize, 0);
        const std::size_t got = file.readAt(static_cast<std::uint64_t>(start) * blockSize, span);
        for (std::size_t i = first; i <= last; ++i) {
            const auto at = static_cast<std::size_t>(blocks[order[i]] - start) * blockSize;
            if (at + blockSize > got)
                read.complete = false;
            std::copy_n(span.begin() + static_cast<std::ptrdiff_t>(at), blockSize,
                        read.bytes.begin() + static_cast<std::ptrdiff_t>(order[i] * blockSize));
        }
        first = last + 1;
    }
    return read;
}

} // namespace kvt
