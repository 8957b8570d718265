/*
 * Keeps the block allocation table in memory and hands out, follows and frees chains of blocks.
 * Allocation turns a byte length into a block count, collects the lowest free blocks and links
 * them in one go; when none is left, the table grows by a block's worth of entries. Each growth
 * sets one block aside for the table's own chain, and GetNewFATChain releases these before it
 * searches. Nothing here touches the file: WriteToStream only gives the image to store.
 */
#include "database/TAbFATTable.h"

#include "database/ContainerBytes.h"
#include "database/ECompoundFileError.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace kvt {
namespace {

// Block numbers are never negative, so this cannot be mistaken for kRootDirBlock or kFATBlock.
constexpr std::int32_t kNoFixedFirst = -1;

// One block of the table must at least describe the three fixed blocks.
void requireUsableBlockSize(std::int32_t allocationSize)
{
    // The minimum is 3 entries of 4 bytes, so 12; a multiple of 4 keeps entriesPerBlock() exact,
    // for example 128 entries in a 512-byte block.
    const auto entrySize = static_cast<std::int32_t>(TAbFATTable::kEntrySize);
    if (allocationSize < entrySize * (TAbFATTable::kFirstDataBlock) || allocationSize % entrySize != 0)
        throw std::invalid_argument("the block size must be a multiple of 4 of at least 12");
}

} // namespace

TAbFATTable::TAbFATTable(std::int32_t allocationSize) : allocationSize_(allocationSize)
{
    requireUsableBlockSize(allocationSize);
    entries_.assign(entriesPerBlock(), kFree);
    entries_[kSystemBlock] = kEndOfChain;
    entries_[kRootDirBlock] = kEndOfChain;
    entries_[kFATBlock] = kEndOfChain;
}

TAbFATTable::TAbFATTable(std::int32_t allocationSize, std::vector<std::int32_t> entries)
    : allocationSize_(allocationSize), entries_(std::move(entries))
{
    // Has to come before the modulo below, since a block size under 4 would make entriesPerBlock()
    // zero. An empty table passes both tests.
    requireUsableBlockSize(allocationSize);
    if (entries_.size() % entriesPerBlock() != 0)
        throw std::invalid_argument("a table holds whole blocks of entries");
}

std::size_t TAbFATTable::entriesPerBlock() const { return static_cast<std::size_t>(allocationSize_) / kEntrySize; }

std::int32_t TAbFATTable::entry(std::int64_t block) const
{
    if (block < 0 || static_cast<std::uint64_t>(block) >= entries_.size())
        throw ECompoundFileError(CompoundFileFault::IndexOutOfBounds, "block " + std::to_string(block) +
                                                                          " is outside the allocation table of " +
                                                                          std::to_string(entries_.size()) + " entries");
    return entries_[static_cast<std::size_t>(block)];
}

std::int64_t TAbFATTable::blocksFor(std::int64_t bytes) const
{
    if (bytes <= 0)
        return 0;
    // Rounds up: with 512-byte blocks, 512 bytes give 1023 / 512 = 1 block and 513 bytes give 1024
    // / 512 = 2.
    return (bytes + allocationSize_ - 1) / allocationSize_;
}

TFATChainArray TAbFATTable::GetExistingChain(std::int32_t start) const
{
    TFATChainArray chain;
    // Block 0 counts as no chain, so ClearExistingChain can never free the system block by being
    // started there. A start beyond the table raises the error from entry().
    if (start < 1 || entry(start) == kFree)
        return chain;
    std::int32_t block = start;
    for (;;) {
        // A chain visits each block at most once, so one longer than the table runs in a circle.
        if (chain.size() == entries_.size())
            throw ECompoundFileError(CompoundFileFault::InvalidFile,
                                     "the chain from block " + std::to_string(start) + " runs in a loop");
        chain.push_back(block);
        const std::int32_t next = entry(block);
        if (next == kEndOfChain)
            return chain;
        // A link to a free block fails here one step later, because that block's own entry, -2, is
        // negative.
        if (next < 0 || static_cast<std::size_t>(next) >= entries_.size())
            throw ECompoundFileError(CompoundFileFault::IndexOutOfBounds,
                                     "the chain from block " + std::to_string(start) + " links block " +
                                         std::to_string(block) + " to " + std::to_string(next) +
                                         ", outside the allocation table");
        block = next;
    }
}

void TAbFATTable::grow()
{
    const std::size_t limit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    // Tested before resizing, so that every block number still fits the 32-bit entries.
    if (entries_.size() + entriesPerBlock() > limit)
        throw ECompoundFileError(CompoundFileFault::SizeExceeded);
    entries_.resize(entries_.size() + entriesPerBlock(), kFree);
    // The table's image has just gained a part, and it can only be loaded again if that part
    // lies in a block the parts before it describe. Hold the new range's last block for it, so
    // a chain that grows the table several times over cannot take every block that qualifies.
    const std::size_t held = entries_.size() - 1;
    // The end mark only makes nextFreeFrom pass over the block; heldForTable_ is what tells it
    // from a real one-block chain. With 128 entries per block, the first growth adds 128 to 255
    // and holds 255.
    entries_[held] = kEndOfChain;
    heldForTable_.push_back(static_cast<std::int32_t>(held));
}

void TAbFATTable::releaseHeldBlocks()
{
    for (const std::int32_t block : heldForTable_)
        entries_[static_cast<std::size_t>(block)] = kFree;
    heldForTable_.clear();
}

std::int32_t TAbFATTable::nextFreeFrom(std::int32_t block)
{
    for (auto index = static_cast<std::size_t>(block);; ++index) {
        // Equality is enough because the search starts at most at the table's end: a table that
        // isn't empty has at least 3 entries. A growth adds at least 3 and holds only the last, so
        // the entry at index is then free.
        if (index == entries_.size())
            grow();
        if (entries_[index] == kFree)
            return static_cast<std::int32_t>(index);
    }
}

// Reserves nothing: the block stays free, so a second call returns the same one until a chain
// takes it.
std::int32_t TAbFATTable::GetNextUnusedBlock()
{
    // With no entries, a search from block 3 would start beyond the end that nextFreeFrom tests
    // for.
    if (entries_.empty())
        return -1;
    return nextFreeFrom(kFirstDataBlock);
}

TFATChainArray TAbFATTable::newChainStartingAt(std::int32_t fixedFirst, std::int64_t bytes)
{
    const std::int64_t count = blocksFor(bytes);
    TFATChainArray chain;
    if (count == 0)
        return chain;
    chain.reserve(static_cast<std::size_t>(count));
    // The fixed block is taken whatever its entry says, so an old chain from it must be cleared
    // first or its further blocks stay allocated.
    if (fixedFirst != kNoFixedFirst)
        chain.push_back(fixedFirst);
    // Found blocks still read as free until link() runs, so each search starts after the last
    // find. For 1025 bytes in 512-byte blocks with block 4 in use, the chain is 3, 5, 6, and the
    // entries become 3 to 5, 5 to 6, and 6 to -1.
    std::int32_t searchFrom = kFirstDataBlock;
    while (static_cast<std::int64_t>(chain.size()) < count) {
        const std::int32_t block = nextFreeFrom(searchFrom);
        chain.push_back(block);
        searchFrom = block + 1;
    }
    link(chain);
    return chain;
}

void TAbFATTable::link(const TFATChainArray& chain)
{
    for (std::size_t i = 0; i < chain.size(); ++i)
        entries_[static_cast<std::size_t>(chain[i])] = i + 1 < chain.size() ? chain[i + 1] : kEndOfChain;
}

TFATChainArray TAbFATTable::GetNewChain(std::int64_t bytes)
{
    if (entries_.empty())
        return {};
    return newChainStartingAt(kNoFixedFirst, bytes);
}

TFATChainArray TAbFATTable::GetNewRootDirChain(std::int64_t bytes) { return newChainStartingAt(kRootDirBlock, bytes); }

TFATChainArray TAbFATTable::GetNewFATChain(std::int64_t bytes)
{
    // Must precede the search, or the held blocks would look taken. The search may itself grow the
    // table and hold a new block, so size() can end up above what bytes was worked out from.
    releaseHeldBlocks();
    return newChainStartingAt(kFATBlock, bytes);
}

void TAbFATTable::ClearExistingChain(std::int32_t start)
{
    // The whole chain is collected before the first entry changes, so a broken chain throws with
    // the table untouched.
    for (const std::int32_t block : GetExistingChain(start))
        entries_[static_cast<std::size_t>(block)] = kFree;
}

std::vector<std::uint8_t> TAbFATTable::WriteToStream() const
{
    std::vector<std::uint8_t> image(entries_.size() * kEntrySize);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        container_bytes::putI32(image, i * kEntrySize, entries_[i]);
    return image;
}

} // namespace kvt
