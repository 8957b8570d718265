#pragma once
// A node of the container's folder tree: a folder or an entry, its directory record, and its
// children kept sorted by name without regard to letter case, no two alike.

#include "database/TAbDirectoryEntry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class TMultiNode {
public:
    explicit TMultiNode(TAbDirectoryEntry entry);
    // Frees the subtree without recursion, so a deep tree from a damaged file cannot exhaust the stack.
    ~TMultiNode();
    TMultiNode(const TMultiNode&) = delete;
    TMultiNode& operator=(const TMultiNode&) = delete;

    const std::string& name() const { return entry_.EntryName; }
    TMultiNode* parent() const { return parent_; }
    TAbDirectoryEntry& entry() { return entry_; }
    const TAbDirectoryEntry& entry() const { return entry_; }
    bool isFolder() const { return entry_.isFolder(); }

    std::size_t childCount() const { return children_.size(); }
    // The child at a position in name order; "Index out of bounds" outside the children.
    TMultiNode& child(std::size_t index) const;
    // The child of that name, letter case ignored; nullptr when there is none.
    TMultiNode* findChild(std::string_view name) const;
    // Inserts in name order and returns the inserted node; nullptr (and the node is dropped)
    // when a child of that name exists.
    TMultiNode* addChild(std::unique_ptr<TMultiNode> node);
    // Takes the named child out of the tree with its subtree; nullptr when there is none.
    std::unique_ptr<TMultiNode> removeChild(std::string_view name);

private:
    std::vector<std::unique_ptr<TMultiNode>>::const_iterator lowerBound(std::string_view name) const;

    TAbDirectoryEntry entry_;
    TMultiNode* parent_ = nullptr;
    std::vector<std::unique_ptr<TMultiNode>> children_;
};

} // namespace kvt
