/*
 * Loads a compound file's system block, allocation table and directory, in that order because the
 * later steps rely on the earlier ones. The table is read by following its own chain; after that,
 * claimChain walks the chains of the table, the directory and the entries, and records in owner_
 * which chain holds which block. A loop, a shared block or a link out of range throws
 * ECompoundFileError, so a damaged structure is not returned half loaded. The block numbers and
 * raw bytes of the three structures are returned beside the decoded forms.
 */
#include "database/CompoundFileLoader.h"

#include "database/BlockRuns.h"
#include "database/ContainerBytes.h"
#include "database/ECompoundFileError.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace kvt {
namespace {

[[noreturn]] void damaged(const std::string& reason)
{
    throw ECompoundFileError(CompoundFileFault::InvalidFile, reason);
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Holds the state of one load. The file's size is taken once, at construction, and the bounds
// checks use that value, so the file must not shrink meanwhile. The allocation size must be
// positive, since readTable divides by it.
class Loader {
public:
    Loader(RandomAccessFile& file, std::int32_t allocationSize)
        : file_(file), blockSize_(static_cast<std::uint64_t>(allocationSize)), fileSize_(file.size())
    {
    }

    LoadedCompoundFile load()
    {
        StoredStructure storedSystemBlock;
        StoredStructure storedTable;
        StoredStructure storedDirectory;
        TAbSystemBlock systemBlock = readSystemBlock(storedSystemBlock);
        TAbFATTable table(static_cast<std::int32_t>(blockSize_), readTable(storedTable));
        TAbRootDir rootDir = readDirectory(table, storedDirectory);
        // readDirectory leaves the current folder wherever the last record went, so it is set back
        // to the root.
        rootDir.setCurrent(rootDir.Root());
        return LoadedCompoundFile{std::move(systemBlock),       std::move(table),       std::move(rootDir),
                                  std::move(storedSystemBlock), std::move(storedTable), std::move(storedDirectory)};
    }

private:
    std::vector<std::uint8_t> readExactly(std::uint64_t offset, std::size_t count, const std::string& what)
    {
        std::vector<std::uint8_t> bytes(count, 0);
        // Comparing count with what remains avoids a sum that could overflow, and the first test
        // keeps the subtraction from wrapping. With 1000 bytes in the file, offset 900 and count
        // 200, 200 > 100 is refused. A short read counts as the same fault.
        if (offset > fileSize_ || count > fileSize_ - offset || file_.readAt(offset, bytes) != count)
            damaged(what + " lies beyond the end of the file (" + std::to_string(fileSize_) + " bytes)");
        return bytes;
    }

    std::vector<std::uint8_t> readBlock(std::int32_t block)
    {
        return readExactly(static_cast<std::uint64_t>(block) * blockSize_, static_cast<std::size_t>(blockSize_),
                           "block " + std::to_string(block));
    }

    TAbSystemBlock readSystemBlock(StoredStructure& stored)
    {
        std::vector<std::uint8_t> first(TAbSystemBlock::kSignatureSize, 0);
        // The signature is checked before any field is decoded. A file too short to hold one fails
        // in the same way, without a detailed reason.
        const std::size_t got = file_.readAt(0, first);
        if (got < first.size() || TAbSystemBlock::signatureOf(first) != TAbSystemBlock::kSignature)
            throw ECompoundFileError(CompoundFileFault::InvalidFile);
        TAbSystemBlock block = TAbSystemBlock::decode(readExactly(0, TAbSystemBlock::kFieldsSize, "the system block"));
        // Block offsets are computed from the caller's size, so a file made with another size
        // would be read at the wrong places.
        if (static_cast<std::uint64_t>(block.AllocationSize) != blockSize_)
            damaged("the block size is " + std::to_string(block.AllocationSize) + ", not " +
                    std::to_string(blockSize_));
        // A file can hold the fields and still be shorter than one block. The copy is then
        // skipped, and readTable reports the fault when block 2 cannot be read.
        if (fileSize_ >= blockSize_)
            stored = StoredStructure{{TAbFATTable::kSystemBlock}, readBlock(TAbFATTable::kSystemBlock)};
        return block;
    }

    // Block 2 holds the table's first part; the entry of each block read, found among the
    // entries read so far, names the block of the next part.
    std::vector<std::int32_t> readTable(StoredStructure& stored)
    {
        std::vector<std::int32_t> entries;
        const std::size_t perBlock = static_cast<std::size_t>(blockSize_) / TAbFATTable::kEntrySize;
        // Has one flag per whole block in the file. readBlock runs before the flag is looked up
        // and refuses a block that does not fit, which keeps the index in range: in a file of 10
        // blocks, block 10 fails there.
        std::vector<bool> read(static_cast<std::size_t>(fileSize_ / blockSize_), false);
        std::int32_t block = TAbFATTable::kFATBlock;
        for (;;) {
            const std::vector<std::uint8_t> bytes = readBlock(block);
            if (read[static_cast<std::size_t>(block)])
                damaged("the allocation table's chain runs in a loop at block " + std::to_string(block));
            read[static_cast<std::size_t>(block)] = true;
            stored.blocks.push_back(block);
            stored.bytes.insert(stored.bytes.end(), bytes.begin(), bytes.end());
            for (std::size_t i = 0; i < perBlock; ++i)
                entries.push_back(container_bytes::getI32(bytes, i * TAbFATTable::kEntrySize));
            // With 128 entries per block, the first two parts cover entries 0 to 255. If the
            // second part is block 130, its entry is already known; if it is block 300, the entry
            // is not there yet and the chain cannot go on.
            if (static_cast<std::size_t>(block) >= entries.size())
                damaged("the allocation table's chain reaches block " + std::to_string(block) +
                        " before the part of the table that holds its entry");
            const std::int32_t next = entries[static_cast<std::size_t>(block)];
            if (next == TAbFATTable::kEndOfChain)
                return entries;
            // No upper limit is tested here because readBlock refuses a block past the end of the
            // file on the next round.
            if (next < TAbFATTable::kFirstDataBlock)
                damaged("the allocation table's chain links block " + std::to_string(block) + " to " +
                        std::to_string(next) + ", outside the blocks a chain may use");
            block = next;
        }
    }

    // Follows one chain and claims its blocks, refusing links outside the table, into the fixed
    // blocks, past the end of the file, and into blocks already claimed.
    TFATChainArray claimChain(const TAbFATTable& table, std::int32_t start, const std::string& what)
    {
        TFATChainArray chain;
        // A start below 1 means there is no chain, which is not an error; the same goes for a
        // start block that the table marks as free, below.
        if (start < 1)
            return chain;
        if (static_cast<std::size_t>(start) >= table.size())
            damaged(what + " starts at block " + std::to_string(start) + ", outside the allocation table");
        if (table.entry(start) == TAbFATTable::kFree)
            return chain;
        owner_.resize(table.size(), kUnclaimed);
        // A number of its own for the chain lets the checks below tell a loop (the block already
        // has this number) from sharing (it has another chain's).
        const int id = ++lastOwner_;
        std::int32_t block = start;
        for (;;) {
            auto& owner = owner_[static_cast<std::size_t>(block)];
            if (owner == id)
                damaged(what + " runs in a loop at block " + std::to_string(block));
            if (owner != kUnclaimed)
                damaged(what + " shares block " + std::to_string(block) + " with another chain");
            // The whole block must fit. With 512-byte blocks and a file of 5000 bytes, block 8
            // ends at 4608 and passes, while block 9 would end at 5120 and is refused.
            if ((static_cast<std::uint64_t>(block) + 1) * blockSize_ > fileSize_)
                damaged(what + " uses block " + std::to_string(block) + ", beyond the end of the file (" +
                        std::to_string(fileSize_) + " bytes)");
            // Claimed before the link is followed, so a chain that comes back here is caught and
            // the walk must end.
            owner = id;
            chain.push_back(block);
            const std::int32_t next = table.entry(block);
            if (next == TAbFATTable::kEndOfChain)
                return chain;
            if (next < TAbFATTable::kFirstDataBlock || static_cast<std::size_t>(next) >= table.size())
                damaged(what + " links block " + std::to_string(block) + " to " + std::to_string(next) +
                        ", outside the blocks a chain may use");
            block = next;
        }
    }

    // Must run before other chains are claimed. It clears the owners and takes the system block
    // and the table's blocks, so an entry whose chain starts in one of them is reported as sharing
    // it.
    void claimTableChain(const TAbFATTable& table)
    {
        owner_.assign(table.size(), kUnclaimed);
        owner_[TAbFATTable::kSystemBlock] = ++lastOwner_;
        claimChain(table, TAbFATTable::kFATBlock, "the allocation table's chain");
    }

    // Claims the directory's chain, reads its blocks in one go and builds the folder tree from the
    // records in stored order. A parent is found only among earlier records, so the order of the
    // records decides where an entry lands.
    TAbRootDir readDirectory(const TAbFATTable& table, StoredStructure& stored)
    {
        claimTableChain(table);
        // Every block of the chain was checked to lie inside the file, so all of it reads.
        stored.blocks = claimChain(table, TAbFATTable::kRootDirBlock, "the directory's chain");
        stored.bytes = readBlockRuns(file_, stored.blocks, static_cast<std::size_t>(blockSize_)).bytes;
        const std::vector<std::uint8_t>& image = stored.bytes;
        TAbRootDir rootDir;
        // Points at nodes owned by rootDir, so those nodes must stay in place while more entries
        // are inserted.
        std::unordered_map<std::int32_t, TMultiNode*> byId;
        const std::span<const std::uint8_t> records(image);
        // Bytes left at the end that are too few for a whole record are passed over.
        for (std::size_t at = 0; at + TAbDirectoryEntry::kRecordSize <= records.size();
             at += TAbDirectoryEntry::kRecordSize) {
            const auto record = records.subspan(at, TAbDirectoryEntry::kRecordSize);
            if (TAbDirectoryEntry::isEmptyRecord(record))
                continue;
            TAbDirectoryEntry entry = TAbDirectoryEntry::decode(record);
            checkData(table, entry);
            // A record whose folder is not found goes into the folder the previous one went to.
            if (const auto parent = byId.find(entry.ParentFolder); parent != byId.end())
                rootDir.setCurrent(parent->second);
            // The number and name are copied first because the entry is moved into the tree, and
            // both are needed afterwards.
            const std::int32_t id = entry.EntryID;
            const std::string name = entry.EntryName;
            TMultiNode* node = rootDir.insert(std::move(entry));
            if (!node)
                damaged("the folder " + quoted(rootDir.Current()->name()) + " holds two entries named " + quoted(name));
            // A number used twice would leave it unclear which folder later records mean by their
            // parent.
            if (!byId.emplace(id, node).second)
                damaged("two records are numbered " + std::to_string(id));
        }
        return rootDir;
    }

    void checkData(const TAbFATTable& table, const TAbDirectoryEntry& entry)
    {
        const std::string what = "the chain of " + quoted(entry.EntryName);
        // Claimed before the folder test, so a folder's blocks are also protected from use by
        // another chain; only the size checks are left out for folders.
        const TFATChainArray chain = claimChain(table, entry.StartBlock, what);
        if (entry.isFolder())
            return;
        // Tested before the cast below, which would turn -1 into a huge unsigned number and give a
        // misleading message.
        if (entry.CompressedSize < 0)
            damaged("the entry " + quoted(entry.EntryName) + " has a negative compressed size");
        // A chain of 3 blocks of 512 bytes has room for 1536, so 1537 compressed bytes are
        // refused. An entry without a chain has room 0 and must have size 0.
        const std::uint64_t room = chain.size() * blockSize_;
        if (static_cast<std::uint64_t>(entry.CompressedSize) > room)
            damaged("the entry " + quoted(entry.EntryName) + " claims " + std::to_string(entry.CompressedSize) +
                    " compressed bytes, but its chain holds " + std::to_string(room));
    }

    // Chain numbers come from ++lastOwner_ and so start at 1, which keeps 0 free to mean "no
    // owner".
    static constexpr int kUnclaimed = 0;

    RandomAccessFile& file_;
    std::uint64_t blockSize_;
    std::uint64_t fileSize_;
    // Indexed by block number; holds the number of the chain that claimed the block.
    std::vector<int> owner_;
    int lastOwner_ = kUnclaimed;
};

} // namespace

// The allocation size must equal the one stored in the system block, or the load is refused.
LoadedCompoundFile loadCompoundFile(RandomAccessFile& file, std::int32_t allocationSize)
{
    return Loader(file, allocationSize).load();
}

} // namespace kvt
