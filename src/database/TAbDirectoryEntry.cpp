/*
 * Converts directory records between memory and the 64 bytes each takes in the directory chain,
 * and builds the fresh records for new files and folders. encodeTo and decode work from one set of
 * offsets, so what one writes the other finds. Both refuse a span shorter than a record, and
 * decode also refuses an unknown entry type; the other fields pass through as they are.
 */
#include "database/TAbDirectoryEntry.h"

#include "database/ContainerBytes.h"
#include "database/ECompoundFileError.h"

#include <stdexcept>

namespace kvt {
namespace {

namespace cb = container_bytes;

constexpr std::size_t kNameAt = 0;
constexpr std::size_t kEntryIdAt = 28;
constexpr std::size_t kParentFolderAt = 32;
constexpr std::size_t kEntryTypeAt = 36;
constexpr std::size_t kAttributesAt = 40;
constexpr std::size_t kStartBlockAt = 44;
constexpr std::size_t kLastModifiedAt = 48;
constexpr std::size_t kSizeAt = 56;
constexpr std::size_t kCompressedSizeAt = 60;
// The last field starts at 60 and takes 4 bytes, which makes 64; moving it without changing
// kRecordSize stops the build.
static_assert(kCompressedSizeAt + 4 == TAbDirectoryEntry::kRecordSize);

void requireRecord(std::size_t size)
{
    // A longer span passes, and only its first 64 bytes are used.
    if (size < TAbDirectoryEntry::kRecordSize)
        throw std::invalid_argument("a directory record is 64 bytes");
}

} // namespace

TAbDirectoryEntry TAbDirectoryEntry::newFile(std::string name)
{
    // The defaults already describe a file: StartBlock and both sizes stay -2 until data is
    // stored.
    TAbDirectoryEntry entry;
    entry.EntryName = std::move(name);
    return entry;
}

TAbDirectoryEntry TAbDirectoryEntry::newFolder(std::string name)
{
    // StartBlock keeps its default -2, while EntryID and ParentFolder get real values only when
    // TAbRootDir::WriteToStream numbers the tree.
    TAbDirectoryEntry entry;
    entry.EntryName = std::move(name);
    entry.EntryType = TrdEntryType::etFolder;
    entry.Attributes = faDirectory;
    entry.Size = 0;
    entry.CompressedSize = 0;
    return entry;
}

void TAbDirectoryEntry::encodeTo(std::span<std::uint8_t> record) const
{
    requireRecord(record.size());
    cb::putText(record, kNameAt, kNameSize, EntryName);
    cb::putI32(record, kEntryIdAt, EntryID);
    cb::putI32(record, kParentFolderAt, ParentFolder);
    cb::putI32(record, kEntryTypeAt, static_cast<std::int32_t>(EntryType));
    cb::putI32(record, kAttributesAt, Attributes);
    cb::putI32(record, kStartBlockAt, StartBlock);
    cb::putDouble(record, kLastModifiedAt, LastModified);
    cb::putI32(record, kSizeAt, Size);
    cb::putI32(record, kCompressedSizeAt, CompressedSize);
}

TAbDirectoryEntry TAbDirectoryEntry::decode(std::span<const std::uint8_t> record)
{
    requireRecord(record.size());
    TAbDirectoryEntry entry;
    entry.EntryName = cb::getText(record, kNameAt, kNameSize);
    entry.EntryID = cb::getI32(record, kEntryIdAt);
    entry.ParentFolder = cb::getI32(record, kParentFolderAt);
    // The raw number is tested before the cast, so a decoded EntryType is one of the two
    // enumerators.
    const std::int32_t type = cb::getI32(record, kEntryTypeAt);
    if (type != static_cast<std::int32_t>(TrdEntryType::etFolder) &&
        type != static_cast<std::int32_t>(TrdEntryType::etFile))
        throw ECompoundFileError(CompoundFileFault::InvalidFile, "the record \"" + entry.EntryName +
                                                                     "\" has the unknown entry type " +
                                                                     std::to_string(type));
    entry.EntryType = static_cast<TrdEntryType>(type);
    entry.Attributes = cb::getI32(record, kAttributesAt);
    entry.StartBlock = cb::getI32(record, kStartBlockAt);
    entry.LastModified = cb::getDouble(record, kLastModifiedAt);
    entry.Size = cb::getI32(record, kSizeAt);
    entry.CompressedSize = cb::getI32(record, kCompressedSizeAt);
    return entry;
}

} // namespace kvt
