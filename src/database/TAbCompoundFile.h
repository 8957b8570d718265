#pragma once
// The compound container file: a small file system inside one ordinary file, with a tree of
// named folders and entries, each entry's data stored raw-deflated in a chain of fixed-size
// blocks. Every change is written through to the file before the operation returns. The object
// remembers what the system block, the directory and the table hold in the file, so that writing
// them back touches only the blocks whose bytes change: opening and closing an unchanged
// container writes nothing.

#include "database/CompoundFileLoader.h"
#include "database/RandomAccessFile.h"
#include "database/TAbFATTable.h"
#include "database/TAbRootDir.h"
#include "database/TAbSystemBlock.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kvt {

// The local date and time now as an OLE Automation date (days since 30 December 1899, the
// fraction the time of day). The core does not read the clock itself; the program passes one in.
using OleDateSource = std::function<double()>;

class TAbCompoundFile {
public:
    // The largest file the format allows.
    static constexpr std::int64_t kMaxFileSize = 0x7FFFFFFE;

    // Builds the parts; when fileName is not empty, creates that file (replacing any file of the
    // name) as a new container whose root folder is named by the volume label. Without a clock
    // the records' LastModified is 0.
    TAbCompoundFile(const std::string& fileName, const std::string& volumeLabel, std::int32_t allocationSize,
                    OleDateSource clock = {});
    // The same on a file the caller provides (in memory or already opened), which is overwritten.
    TAbCompoundFile(std::unique_ptr<RandomAccessFile> file, const std::string& volumeLabel, std::int32_t allocationSize,
                    OleDateSource clock = {});
    // Writes the system block, the directory and the table back and closes the file; a failure
    // here is swallowed, so call Close() first to see it.
    ~TAbCompoundFile();
    TAbCompoundFile(const TAbCompoundFile&) = delete;
    TAbCompoundFile& operator=(const TAbCompoundFile&) = delete;

    // Opens an existing container and loads it. A damaged container raises ECompoundFileError
    // with the reason; the object then stays as it was and nothing is written.
    void Open(const std::string& fileName);
    void Open(std::unique_ptr<RandomAccessFile> file);
    // Writes everything back and lets the file go; the object is then unbound.
    void Close();
    bool isBound() const { return file_ != nullptr; }
    // Whether Close() has structures to write: a change that stopped before writing them all.
    bool closeWrites() const { return file_ != nullptr && !structuresWritten_; }

    // Moves the current folder along a path; a path naming nothing leaves it where it was.
    void SetCurrentDirectory(const std::string& path);
    // Makes the node with that EntryID (as last written) current; false when there is none.
    bool GoToEntryID(std::int32_t entryId) { return rootDir_.GoToEntryID(entryId); }
    // Stores the source's whole content as a new entry of the current folder, recording
    // uncompressedSize as its Size. Returns false, storing nothing, when the folder already
    // has an entry of that name (callers delete first).
    bool AddFile(const std::string& name, std::span<const std::uint8_t> source, std::int32_t uncompressedSize);
    // Appends the named entry's data to destination; returns destination's size.
    std::size_t OpenFile(const std::string& name, std::vector<std::uint8_t>& destination);
    // Removes the named child of the current folder and frees its blocks (for a folder, the
    // blocks of every entry inside it too).
    void DeleteFile(const std::string& name);
    // Adds an empty folder to the current folder; nothing when the name exists.
    void AddFolder(const std::string& name);

    const TAbSystemBlock& systemBlock() const { return systemBlock_; }
    const TAbFATTable& fatTable() const { return table_; }
    const TAbRootDir& rootDir() const { return rootDir_; }
    const std::string& fileName() const { return fileName_; }
    // Whether the file still holds in the blocks of the system block, the directory and the table
    // what this object last read from or wrote to them; false when it cannot be sure (after a
    // failed write). Reads those blocks in a few large reads.
    bool fileHoldsStoredStructures();

private:
    // The parts of an unbound container.
    TAbCompoundFile(const std::string& volumeLabel, std::int32_t allocationSize, OleDateSource clock);
    void requireBound() const;
    void createOn(std::unique_ptr<RandomAccessFile> file);
    double now() const;
    void checkRoomFor(std::int64_t bytes) const;
    TMultiNode& childOfCurrent(const std::string& name) const;

    void writeBlockRun(const TFATChainArray& chain, std::span<const std::uint8_t> image);
    void writeStructure(StoredStructure& stored, const TFATChainArray& chain, std::vector<std::uint8_t> image);
    void forgetStored();
    std::vector<std::uint8_t> readChain(const TFATChainArray& chain, std::size_t byteCount);
    void persistSystemBlock();
    void persistDirectory();
    void persistTable();
    void persistAll();

    std::int32_t allocationSize_;
    OleDateSource clock_;
    TAbSystemBlock systemBlock_;
    TAbFATTable table_;
    TAbRootDir rootDir_;
    std::string fileName_;
    std::unique_ptr<RandomAccessFile> file_;
    StoredStructure storedSystemBlock_;
    StoredStructure storedDirectory_;
    StoredStructure storedTable_;
    // The structures in memory are those last written, so closing has nothing to write; false
    // from the start of a change until it has written them all.
    bool structuresWritten_ = false;
};

} // namespace kvt
