#pragma once
// Reading and writing a list of blocks with few file calls: a structure of thousands of blocks
// costs a call per stretch of the file, not a seek and a call per block.

#include "database/RandomAccessFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kvt {

// The blocks' bytes one after another, blockSize each, read in file order in stretches that may
// take in short gaps between them; a block beyond the end of the file reads as zeros. Returns the
// bytes and whether every block was there whole.
struct ReadBlocks {
    std::vector<std::uint8_t> bytes;
    bool complete = true;
};
ReadBlocks readBlockRuns(RandomAccessFile& file, std::span<const std::int32_t> blocks, std::size_t blockSize);

// Writes bytes (blockSize per block, in the blocks' order) to those of the blocks for which
// wanted(i) is true, one call per run of wanted blocks that follow each other in the file.
template <class Wanted>
void writeBlockRuns(RandomAccessFile& file, std::span<const std::int32_t> blocks, std::span<const std::uint8_t> bytes,
                    std::size_t blockSize, Wanted&& wanted)
{
    std::size_t first = 0;
    while (first < blocks.size()) {
        if (!wanted(first)) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last + 1 < blocks.size() && blocks[last + 1] == blocks[last] + 1 && wanted(last + 1))
            ++last;
        file.writeAt(static_cast<std::uint64_t>(blocks[first]) * blockSize,
                     bytes.subspan(first * blockSize, (last - first + 1) * blockSize));
        first = last + 1;
    }
}

} // namespace kvt
