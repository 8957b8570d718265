#pragma once
// One item of the file dialog's tree: a folder (image 0) or an entry (image 1) of the customer
// database, with its children in the container's name order.

#include "database/TMultiNode.h"

#include <memory>
#include <string>
#include <vector>

namespace kvt {

struct FileTreeItem {
    static constexpr int kFolderImage = 0;
    static constexpr int kEntryImage = 1;

    std::string text;
    int image = kFolderImage;
    const FileTreeItem* parent = nullptr;
    std::vector<std::unique_ptr<FileTreeItem>> children;

    bool isFolder() const { return image == kFolderImage; }

    // The item for a node and, below it, its whole subtree (PopulateSubNodes). Built without
    // recursion, so a deep tree from a damaged file cannot exhaust the stack.
    static std::unique_ptr<FileTreeItem> populate(const TMultiNode& node);
};

} // namespace kvt
