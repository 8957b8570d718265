/*
 * Makes fresh records for the folder tree, cutting names to what a record can hold, and turns the
 * tree into the image kept in the directory chain. WriteToStream also renumbers the nodes
 * themselves, so an EntryID is good only until the next write, and GoToEntryID searches by the
 * numbers of the last one.
 */
#include "database/TAbRootDir.h"

#include <algorithm>

namespace kvt {
namespace {

std::string_view cutToRecordName(std::string_view name)
{
    name = name.substr(0, name.find('\0'));
    return name.substr(0, std::min(name.size(), TAbDirectoryEntry::kNameSize));
}

} // namespace

std::string TAbRootDir::fileNameOf(std::string_view name)
{
    // The path goes before the cut, so the 28 characters count from the last part alone; a name
    // ending in a separator becomes empty.
    const std::size_t lastSeparator = name.find_last_of(":\\");
    if (lastSeparator != std::string_view::npos)
        name.remove_prefix(lastSeparator + 1);
    return std::string(cutToRecordName(name));
}

std::string TAbRootDir::folderNameOf(std::string_view name) { return std::string(cutToRecordName(name)); }

TMultiNode* TAbRootDir::AddFile(std::string_view name, double lastModified)
{
    TAbDirectoryEntry entry = TAbDirectoryEntry::newFile(fileNameOf(name));
    entry.LastModified = lastModified;
    return insert(std::move(entry));
}

TMultiNode* TAbRootDir::AddFolder(std::string_view name, double lastModified)
{
    TAbDirectoryEntry entry = TAbDirectoryEntry::newFolder(folderNameOf(name));
    entry.LastModified = lastModified;
    return insert(std::move(entry));
}

std::unique_ptr<TMultiNode> TAbRootDir::DeleteFile(std::string_view name) { return removeChildOfCurrent(name); }

std::vector<std::uint8_t> TAbRootDir::WriteToStream()
{
    // Count() must equal the number of nodes visited below, as each takes the next 64 bytes.
    std::vector<std::uint8_t> image(Count() * TAbDirectoryEntry::kRecordSize, 0);
    // A root holding folder A with one entry, then folder B, is numbered 1, 2, 3, 4, and B's
    // ParentFolder is 1.
    std::int32_t nextId = 1;
    std::size_t at = 0;
    forEachPreOrder([&](TMultiNode& node) {
        TAbDirectoryEntry& entry = node.entry();
        entry.EntryID = nextId++;
        // Pre-order numbers a folder before its children, so the parent's new number is set.
        entry.ParentFolder = node.parent() ? node.parent()->entry().EntryID : TAbDirectoryEntry::kNoParent;
        entry.encodeTo(std::span<std::uint8_t>(image).subspan(at, TAbDirectoryEntry::kRecordSize));
        at += TAbDirectoryEntry::kRecordSize;
    });
    return image;
}

bool TAbRootDir::GoToEntryID(std::int32_t entryId)
{
    // Nodes added since the last write still have EntryID 0.
    TMultiNode* node = findPostOrder([entryId](const TMultiNode& n) { return n.entry().EntryID == entryId; });
    if (!node)
        return false;
    setCurrent(node);
    return true;
}

} // namespace kvt
