#pragma once
// One 64-byte directory record of the container.
//
//   0  28  EntryName       NUL-padded; a record whose first byte is NUL is empty
//  28   4  EntryID         number of the record in the written image (root = 1)
//  32   4  ParentFolder    EntryID of the containing folder; -1 for the root
//  36   4  EntryType       0 folder, 1 entry
//  40   4  Attributes      16 directory, 32 archive (and the other FAT bits)
//  44   4  StartBlock      first block of the data chain; -2 for folders
//  48   8  LastModified    OLE Automation date (days since 30 December 1899), IEEE-754
//  56   4  Size            length before compression
//  60   4  CompressedSize  length of the compressed data in the chain

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kvt {

enum class TrdEntryType : std::int32_t { etFolder = 0, etFile = 1 };

struct TAbDirectoryEntry {
    static constexpr std::size_t kRecordSize = 64;
    static constexpr std::size_t kNameSize = 28;
    static constexpr std::int32_t kNoBlock = -2;
    static constexpr std::int32_t kNoParent = -1;
    static constexpr std::int32_t faReadOnly = 1;
    static constexpr std::int32_t faHidden = 2;
    static constexpr std::int32_t faSysFile = 4;
    static constexpr std::int32_t faVolumeID = 8;
    static constexpr std::int32_t faDirectory = 16;
    static constexpr std::int32_t faArchive = 32;

    std::string EntryName;
    std::int32_t EntryID = 0;
    std::int32_t ParentFolder = kNoBlock;
    TrdEntryType EntryType = TrdEntryType::etFile;
    std::int32_t Attributes = faArchive;
    std::int32_t StartBlock = kNoBlock;
    double LastModified = 0.0;
    std::int32_t Size = kNoBlock;
    std::int32_t CompressedSize = kNoBlock;

    // A new entry record: sizes unknown until its data is stored.
    static TAbDirectoryEntry newFile(std::string name);
    // A new folder record: no data, so no chain and both sizes 0.
    static TAbDirectoryEntry newFolder(std::string name);

    bool isFolder() const { return EntryType == TrdEntryType::etFolder; }

    void encodeTo(std::span<std::uint8_t> record) const;
    // Reads one record; throws ECompoundFileError for an entry type other than 0 or 1.
    static TAbDirectoryEntry decode(std::span<const std::uint8_t> record);
    static bool isEmptyRecord(std::span<const std::uint8_t> record) { return record[0] == 0; }
};

} // namespace kvt
