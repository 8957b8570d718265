#pragma once
// The block allocation table: one signed 32-bit entry per block, -2 free, -1 last block of its
// chain, any other value the next block of the chain. Block 0 is the system block, block 1
// starts the directory chain and block 2 the table's own chain; data chains use blocks 3 and up.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvt {

// One chain's blocks, first block first.
using TFATChainArray = std::vector<std::int32_t>;

class TAbFATTable {
public:
    static constexpr std::int32_t kFree = -2;
    static constexpr std::int32_t kEndOfChain = -1;
    static constexpr std::int32_t kSystemBlock = 0;
    static constexpr std::int32_t kRootDirBlock = 1;
    static constexpr std::int32_t kFATBlock = 2;
    static constexpr std::int32_t kFirstDataBlock = 3;
    static constexpr std::size_t kEntrySize = 4;

    // A new table: one block's worth of entries, blocks 0, 1 and 2 each a chain of their own,
    // all others free.
    explicit TAbFATTable(std::int32_t allocationSize);
    // A table as loaded; its length must be a whole number of blocks' worth of entries.
    TAbFATTable(std::int32_t allocationSize, std::vector<std::int32_t> entries);

    std::int32_t allocationSize() const { return allocationSize_; }
    std::size_t size() const { return entries_.size(); }
    // Entry of a block; "Index out of bounds" for a block outside the table.
    std::int32_t entry(std::int64_t block) const;
    const std::vector<std::int32_t>& entries() const { return entries_; }
    // Blocks that a run of the given length occupies.
    std::int64_t blocksFor(std::int64_t bytes) const;

    // The chain from start; empty when start < 1 or its entry is free. A link outside the table
    // raises "Index out of bounds"; a chain longer than the table (a loop) "Invalid compound file".
    TFATChainArray GetExistingChain(std::int32_t start) const;
    // A chain for a data run: the lowest free blocks from 3 up, in ascending order.
    TFATChainArray GetNewChain(std::int64_t bytes);
    // The same, except that the first block is 1 (directory) or 2 (table).
    TFATChainArray GetNewRootDirChain(std::int64_t bytes);
    // The table's chain first gets back the blocks held for it when the table grew.
    TFATChainArray GetNewFATChain(std::int64_t bytes);
    // The lowest free block from 3 up, growing the table when none is left; -1 for an empty table.
    // Each growth adds a block's worth of entries and holds the last of them for the table's
    // own chain until that chain is next allocated.
    std::int32_t GetNextUnusedBlock();

    void ClearExistingChain(std::int32_t start);
    void ClearRootDirChain() { ClearExistingChain(kRootDirBlock); }
    void ClearFATChain() { ClearExistingChain(kFATBlock); }

    // The table's image: every entry in block order, 4 bytes little-endian each.
    std::vector<std::uint8_t> WriteToStream() const;

private:
    std::size_t entriesPerBlock() const;
    void grow();
    void releaseHeldBlocks();
    std::int32_t nextFreeFrom(std::int32_t block);
    TFATChainArray newChainStartingAt(std::int32_t fixedFirst, std::int64_t bytes);
    void link(const TFATChainArray& chain);

    std::int32_t allocationSize_;
    std::vector<std::int32_t> entries_;
    std::vector<std::int32_t> heldForTable_;
};

} // namespace kvt
