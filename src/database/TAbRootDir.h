#pragma once
// The container's directory: the folder tree with the operations that make fresh records, and
// the pre-order image that is stored in the directory chain.

#include "database/TMultiTree.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class TAbRootDir : public TMultiTree {
public:
    // An entry is named by the part after the last ':' or '\', cut to the record's 28
    // characters (and at a NUL, which would end it in the record).
    static std::string fileNameOf(std::string_view name);
    // A folder name is cut to 28 characters (and at a NUL).
    static std::string folderNameOf(std::string_view name);

    // Insert a child of the current node with a fresh record; nullptr when the name exists.
    TMultiNode* AddFile(std::string_view name, double lastModified);
    TMultiNode* AddFolder(std::string_view name, double lastModified);
    // Takes the named child of the current node out with its subtree; nullptr when none.
    std::unique_ptr<TMultiNode> DeleteFile(std::string_view name);

    // The pre-order image of all records. Numbers them 1, 2, 3, ... in that order into EntryID
    // and sets each ParentFolder to its parent's new number (-1 for the root).
    std::vector<std::uint8_t> WriteToStream();
    // Makes the node with that EntryID current (first match in post-order); false when none.
    bool GoToEntryID(std::int32_t entryId);
};

} // namespace kvt
