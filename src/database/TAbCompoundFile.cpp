/*
 * Keeps a tree of compressed entries in one random-access file of equal blocks, where an
 * allocation table gives each entry's chain of blocks. A change is made in memory and written
 * through at once: data first, then the directory, then the table, then a flush. The directory
 * precedes the table because its own chain is taken from that table. Images of the structures last
 * written let later writes skip unchanged blocks. structuresWritten_ is false while a change is
 * under way, and Close writes all structures again if it finds it so.
 */
#include "database/TAbCompoundFile.h"

#include "database/BlockRuns.h"
#include "database/CompoundFileLoader.h"
#include "database/DiskFile.h"
#include "database/ECompoundFileError.h"
#include "database/RawDeflate.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kvt {
namespace {

// Deflate cannot shrink data by more than about 1032 to 1, so an entry's data can never
// honestly inflate to more than this many times its compressed size.
constexpr std::uint64_t kMaxInflateRatio = 1032;
// An entry's CompressedSize is a signed 32-bit field, so longer data could not be recorded.
constexpr std::uint64_t kLargestEntry = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
// Taking blocks for the table's chain can grow the table, which then needs a longer chain; a
// round or two settle it, more would mean a fault in the allocator.
constexpr int kTableSizingRounds = 8;

// 128 and 192 pass; 64 is too small and 200 is not a multiple of 64.
std::int32_t checkedAllocationSize(std::int32_t allocationSize)
{
    // Blocks hold whole directory records and must fit the system block's fields.
    if (allocationSize < 128 || allocationSize % static_cast<std::int32_t>(TAbDirectoryEntry::kRecordSize) != 0)
        throw std::invalid_argument("the block size must be a multiple of 64 of at least 128");
    return allocationSize;
}

std::string requireName(std::string name)
{
    if (name.empty())
        throw std::invalid_argument("a folder or entry needs a name");
    return name;
}

// Marks an add in progress for its duration, however it ends.
class UpdatingScope {
public:
    explicit UpdatingScope(TAbSystemBlock& block) : block_(block) { block_.Updating = true; }
    ~UpdatingScope() { block_.Updating = false; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    TAbSystemBlock& block_;
};

} // namespace

// Builds the in-memory state only. file_ stays null, so adding, reading or deleting throws until a
// file is opened.
TAbCompoundFile::TAbCompoundFile(const std::string& volumeLabel, std::int32_t allocationSize, OleDateSource clock)
    : allocationSize_(checkedAllocationSize(allocationSize)), clock_(std::move(clock)), table_(allocationSize_)
{
    systemBlock_.VolumeLabel = volumeLabel.substr(0, TAbSystemBlock::kLabelSize);
    systemBlock_.AllocationSize = allocationSize_;
}

TAbCompoundFile::TAbCompoundFile(const std::string& fileName, const std::string& volumeLabel,
                                 std::int32_t allocationSize, OleDateSource clock)
    : TAbCompoundFile(volumeLabel, allocationSize, std::move(clock))
{
    // An empty name leaves the container without a file. The delegated constructor has already
    // finished, so if createOn throws, the destructor still runs.
    if (!fileName.empty()) {
        createOn(DiskFile::create(fileName));
        fileName_ = fileName;
    }
}

TAbCompoundFile::TAbCompoundFile(std::unique_ptr<RandomAccessFile> file, const std::string& volumeLabel,
                                 std::int32_t allocationSize, OleDateSource clock)
    : TAbCompoundFile(volumeLabel, allocationSize, std::move(clock))
{
    if (!file)
        throw std::invalid_argument("a container needs a file");
    createOn(std::move(file));
}

TAbCompoundFile::~TAbCompoundFile()
{
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; every change was already written through.
    }
}

// Lays out a new container. A volume label, if given, becomes the first folder in the root.
void TAbCompoundFile::createOn(std::unique_ptr<RandomAccessFile> file)
{
    if (!systemBlock_.VolumeLabel.empty())
        rootDir_.AddFolder(systemBlock_.VolumeLabel, now());
    file_ = std::move(file);
    // With no stored images each block counts as changed, so the structures are written in full.
    forgetStored();
    const std::vector<std::uint8_t> zeros(3 * static_cast<std::size_t>(allocationSize_), 0);
    file_->writeAt(0, zeros);
    // Stays false if persistAll throws, which makes Close try the write again.
    structuresWritten_ = false;
    persistAll();
    structuresWritten_ = true;
    file_->flush();
}

void TAbCompoundFile::Open(const std::string& fileName)
{
    Open(DiskFile::openExisting(fileName));
    fileName_ = fileName;
}

void TAbCompoundFile::Open(std::unique_ptr<RandomAccessFile> file)
{
    if (!file)
        throw std::invalid_argument("a container needs a file");
    // May throw on a bad file; the container then still has its old file and contents.
    LoadedCompoundFile loaded = loadCompoundFile(*file, allocationSize_);
    // Everything checked: only now does the object let go of what it had.
    file_ = std::move(file);
    systemBlock_ = std::move(loaded.systemBlock);
    // A flag left set would make AddFile refuse with BusyUpdating.
    systemBlock_.Updating = false;
    table_ = std::move(loaded.table);
    rootDir_ = std::move(loaded.rootDir);
    // The loader's images are the baseline for the writes below, so only blocks that differ go
    // out.
    storedSystemBlock_ = std::move(loaded.storedSystemBlock);
    storedTable_ = std::move(loaded.storedTable);
    storedDirectory_ = std::move(loaded.storedDirectory);
    // The overload that takes a name sets it again once this returns.
    fileName_.clear();
    structuresWritten_ = false;
    persistSystemBlock();
    persistTable();
    persistDirectory();
    // persistDirectory took a new chain and so changed the table written just before; this second
    // write records it.
    persistTable();
    structuresWritten_ = true;
    file_->flush();
}

// Does nothing on a second call. file_ is let go only after the flush, so a write that throws
// leaves the container bound.
void TAbCompoundFile::Close()
{
    if (!file_)
        return;
    if (!structuresWritten_)
        persistAll();
    file_->flush();
    file_.reset();
    structuresWritten_ = false;
    forgetStored();
}

void TAbCompoundFile::requireBound() const
{
    if (!file_)
        throw std::logic_error("the container has no file; create or open one first");
}

double TAbCompoundFile::now() const { return clock_ ? clock_() : 0.0; }

// Counts from the file's present length, so free blocks inside it do not lower the estimate.
void TAbCompoundFile::checkRoomFor(std::int64_t bytes) const
{
    if (static_cast<std::int64_t>(file_->size()) + bytes > kMaxFileSize)
        throw ECompoundFileError(CompoundFileFault::SizeExceeded);
}

// Looks only at direct children of the current folder. No current folder and no match both give
// NotFound.
TMultiNode& TAbCompoundFile::childOfCurrent(const std::string& name) const
{
    TMultiNode* current = rootDir_.Current();
    TMultiNode* child = current ? current->findChild(TAbRootDir::folderNameOf(name)) : nullptr;
    if (!child)
        throw ECompoundFileError(CompoundFileFault::NotFound);
    return *child;
}

void TAbCompoundFile::SetCurrentDirectory(const std::string& path) { rootDir_.ChangeDir(path); }

bool TAbCompoundFile::AddFile(const std::string& name, std::span<const std::uint8_t> source,
                              std::int32_t uncompressedSize)
{
    requireBound();
    const std::string entryName = requireName(TAbRootDir::fileNameOf(name));
    // The compressed size is not known yet, so the source length stands in for it, with four
    // blocks added: 1000 bytes in 512-byte blocks ask for 3048.
    checkRoomFor(static_cast<std::int64_t>(source.size()) + 4 * static_cast<std::int64_t>(allocationSize_));
    // Tested before the scope below starts, because that scope sets the flag itself and would
    // clear a running add's flag on leaving.
    if (systemBlock_.Updating)
        throw ECompoundFileError(CompoundFileFault::BusyUpdating);
    UpdatingScope updating(systemBlock_);
    // A duplicate name is refused with false, before anything has changed.
    if (rootDir_.Current() && rootDir_.Current()->findChild(entryName))
        return false;
    // Compress before anything changes, so a failure leaves the container as it was.
    const std::vector<std::uint8_t> compressed = rawDeflate(source);
    if (compressed.size() > kLargestEntry)
        throw ECompoundFileError(CompoundFileFault::SizeExceeded);
    structuresWritten_ = false;
    TMultiNode* node = rootDir_.AddFile(entryName, now());
    if (!node)
        return false;
    TAbDirectoryEntry& entry = node->entry();
    // Recorded as the caller gave it; OpenFile inflates without consulting it.
    entry.Size = uncompressedSize;
    entry.CompressedSize = static_cast<std::int32_t>(compressed.size());
    const TFATChainArray chain = table_.GetNewChain(static_cast<std::int64_t>(compressed.size()));
    entry.StartBlock = chain.empty() ? TAbDirectoryEntry::kNoBlock : chain.front();
    writeBlockRun(chain, compressed);
    persistDirectory();
    persistTable();
    structuresWritten_ = true;
    file_->flush();
    return true;
}

// Appends to destination and returns its whole new length: 10 bytes already there and an entry of
// 5 give 15.
std::size_t TAbCompoundFile::OpenFile(const std::string& name, std::vector<std::uint8_t>& destination)
{
    requireBound();
    const TMultiNode& node = childOfCurrent(name);
    const TAbDirectoryEntry& entry = node.entry();
    if (node.isFolder())
        throw ECompoundFileError(CompoundFileFault::NotFound, "\"" + entry.EntryName + "\" is a folder");
    const TFATChainArray chain = table_.GetExistingChain(entry.StartBlock);
    const std::uint64_t room = chain.size() * static_cast<std::uint64_t>(allocationSize_);
    // The size comes from the directory and the room from the table, so they can disagree in a
    // damaged file. Three blocks of 512 hold 1536 bytes, and a recorded size of 1537 is refused.
    if (entry.CompressedSize < 0 || static_cast<std::uint64_t>(entry.CompressedSize) > room)
        throw ECompoundFileError(CompoundFileFault::InvalidFile,
                                 "the data of \"" + entry.EntryName + "\" runs past its chain");
    const std::vector<std::uint8_t> compressed = readChain(chain, static_cast<std::size_t>(entry.CompressedSize));
    // 10 compressed bytes may inflate to at most 10 * 1032 + 1024 = 11344. The ceiling keeps a
    // damaged entry from claiming huge amounts of memory.
    const std::uint64_t limit =
        std::min(kLargestEntry, static_cast<std::uint64_t>(entry.CompressedSize) * kMaxInflateRatio + 1024);
    try {
        const std::vector<std::uint8_t> data = rawInflate(compressed, static_cast<std::size_t>(limit));
        // Appended only once inflating has succeeded, so damaged data leaves destination
        // untouched.
        destination.insert(destination.end(), data.begin(), data.end());
    } catch (const InflateError& error) {
        throw ECompoundFileError(CompoundFileFault::InvalidFile,
                                 "the data of \"" + entry.EntryName + "\" cannot be read: " + error.what());
    }
    return destination.size();
}

void TAbCompoundFile::DeleteFile(const std::string& name)
{
    requireBound();
    TMultiNode& node = childOfCurrent(name);
    // A folder's entries go with it, and so do their blocks.
    std::vector<std::int32_t> startBlocks;
    // Walks the subtree with an explicit stack, so depth costs heap rather than call stack. The
    // start blocks are gathered first, while the nodes still exist.
    std::vector<const TMultiNode*> pending{&node};
    while (!pending.empty()) {
        const TMultiNode* next = pending.back();
        pending.pop_back();
        startBlocks.push_back(next->entry().StartBlock);
        for (std::size_t i = 0; i < next->childCount(); ++i)
            pending.push_back(&next->child(i));
    }
    // Kept as a copy because the node is removed by the deletion that uses the name.
    const std::string childName = node.name();
    structuresWritten_ = false;
    // Only the table gives the blocks up; their old bytes in the file are not overwritten here.
    for (const std::int32_t start : startBlocks)
        table_.ClearExistingChain(start);
    rootDir_.DeleteFile(childName);
    persistDirectory();
    persistTable();
    structuresWritten_ = true;
    file_->flush();
}

// A folder gets no data chain here, so only the directory and the table are written.
void TAbCompoundFile::AddFolder(const std::string& name)
{
    requireBound();
    const std::string folderName = requireName(TAbRootDir::folderNameOf(name));
    checkRoomFor(allocationSize_);
    UpdatingScope updating(systemBlock_);
    structuresWritten_ = false;
    rootDir_.AddFolder(folderName, now());
    persistDirectory();
    persistTable();
    structuresWritten_ = true;
    file_->flush();
}

void TAbCompoundFile::writeBlockRun(const TFATChainArray& chain, std::span<const std::uint8_t> image)
{
    const auto blockSize = static_cast<std::size_t>(allocationSize_);
    // Blocks that follow each other in the file go out in one write; each block is the next
    // piece of the image, zero-filled to the block's end.
    std::size_t first = 0;
    // With 512-byte blocks, the chain 5, 6, 9 becomes two writes: 1024 bytes at offset 2560, then
    // 512 at 4608.
    while (first < chain.size()) {
        std::size_t last = first;
        while (last + 1 < chain.size() && chain[last + 1] == chain[last] + 1)
            ++last;
        std::vector<std::uint8_t> run((last - first + 1) * blockSize, 0);
        // Capped at the image's end so that the subtraction below cannot wrap. For a 600-byte
        // image, a third block of 512 starts at 600, copies nothing and goes out as zeros.
        const std::size_t from = std::min(image.size(), first * blockSize);
        const std::size_t count = std::min(image.size() - from, run.size());
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(from), count, run.begin());
        file_->writeAt(static_cast<std::uint64_t>(chain[first]) * blockSize, run);
        first = last + 1;
    }
}

// Needs a chain long enough for byteCount, which OpenFile checks beforehand; otherwise the tail
// would stay zero. 1300 bytes in 512-byte blocks are read as 512, 512 and 276.
std::vector<std::uint8_t> TAbCompoundFile::readChain(const TFATChainArray& chain, std::size_t byteCount)
{
    const auto blockSize = static_cast<std::size_t>(allocationSize_);
    std::vector<std::uint8_t> bytes(byteCount);
    for (std::size_t i = 0; i < chain.size() && i * blockSize < byteCount; ++i) {
        const std::size_t count = std::min(blockSize, byteCount - i * blockSize);
        const auto piece = std::span<std::uint8_t>(bytes).subspan(i * blockSize, count);
        if (file_->readAt(static_cast<std::uint64_t>(chain[i]) * blockSize, piece) != count)
            throw ECompoundFileError(CompoundFileFault::InvalidFile,
                                     "block " + std::to_string(chain[i]) + " lies beyond the end of the file");
    }
    return bytes;
}

// Writes a structure's image along its chain, leaving out blocks the file is known to hold, and
// remembers the result for the next comparison.
void TAbCompoundFile::writeStructure(StoredStructure& stored, const TFATChainArray& chain,
                                     std::vector<std::uint8_t> image)
{
    const auto blockSize = static_cast<std::size_t>(allocationSize_);
    std::vector<std::uint8_t> bytes = std::move(image);
    // Padded to whole blocks, so the comparison below can take a full block each time.
    bytes.resize(chain.size() * blockSize, 0);
    // A block is known to hold its new bytes when it is the same block as last time, at the same
    // place in the chain, and its bytes are the same.
    const auto changed = [&](std::size_t i) {
        // The size test also guards the read of stored.bytes, which must hold a full block for
        // each entry in stored.blocks.
        if (i >= stored.blocks.size() || stored.blocks[i] != chain[i])
            return true;
        const auto at = static_cast<std::ptrdiff_t>(i * blockSize);
        return !std::equal(bytes.begin() + at, bytes.begin() + at + static_cast<std::ptrdiff_t>(blockSize),
                           stored.bytes.begin() + at);
    };
    try {
        writeBlockRuns(*file_, chain, bytes, blockSize, changed);
    } catch (...) {
        // Part of it may have been written: what the file holds is no longer known.
        forgetStored();
        throw;
    }
    // Replaced only after the write succeeded, so the image never runs ahead of the file.
    stored = StoredStructure{chain, std::move(bytes)};
}

void TAbCompoundFile::forgetStored()
{
    storedSystemBlock_ = {};
    storedDirectory_ = {};
    storedTable_ = {};
}

// Reads the remembered blocks back and compares them byte for byte, which shows whether something
// else has changed the file since.
bool TAbCompoundFile::fileHoldsStoredStructures()
{
    requireBound();
    // After forgetStored both lists are empty, so the answer is false without a read.
    if (storedSystemBlock_.blocks.empty() || storedTable_.blocks.empty())
        return false;
    for (const StoredStructure* part : {&storedSystemBlock_, &storedDirectory_, &storedTable_}) {
        const ReadBlocks read = readBlockRuns(*file_, part->blocks, static_cast<std::size_t>(allocationSize_));
        if (!read.complete || read.bytes != part->bytes)
            return false;
    }
    return true;
}

// The system block has a fixed place and takes nothing from the table, so it can be written at any
// point.
void TAbCompoundFile::persistSystemBlock()
{
    writeStructure(storedSystemBlock_, {TAbFATTable::kSystemBlock},
                   systemBlock_.encode(static_cast<std::size_t>(allocationSize_)));
}

// Gives up the old chain before taking a new one, so the same blocks can serve again and unchanged
// ones be skipped. This alters the table, so persistTable must follow.
void TAbCompoundFile::persistDirectory()
{
    std::vector<std::uint8_t> image = rootDir_.WriteToStream();
    table_.ClearRootDirChain();
    const TFATChainArray chain = table_.GetNewRootDirChain(static_cast<std::int64_t>(image.size()));
    writeStructure(storedDirectory_, chain, std::move(image));
}

void TAbCompoundFile::persistTable()
{
    table_.ClearFATChain();
    // If taking a 2-block chain makes the table grow to need 3, the chain is dropped and the next
    // round asks for 3.
    for (int round = 0; round < kTableSizingRounds; ++round) {
        const auto imageSize = static_cast<std::int64_t>(table_.size() * TAbFATTable::kEntrySize);
        const TFATChainArray chain = table_.GetNewFATChain(imageSize);
        // Taking blocks for the chain may have grown the table past what the chain can hold.
        if (static_cast<std::int64_t>(chain.size()) ==
            table_.blocksFor(static_cast<std::int64_t>(table_.size() * TAbFATTable::kEntrySize))) {
            // The image is made only now because it must include the table's own final chain.
            writeStructure(storedTable_, chain, table_.WriteToStream());
            return;
        }
        table_.ClearFATChain();
    }
    throw std::logic_error("the allocation table's chain does not settle");
}

// The table comes last, as persistDirectory changes it.
void TAbCompoundFile::persistAll()
{
    persistSystemBlock();
    persistDirectory();
    persistTable();
}

} // namespace kvt
