/*
 * Copies a tree of nodes into display items, using an explicit stack instead of recursion so that
 * deep trees do not use up the call stack.
 */
#include "database/FileTreeItem.h"

#include <utility>

namespace kvt {
namespace {

std::unique_ptr<FileTreeItem> itemFor(const TMultiNode& node, const FileTreeItem* parent)
{
    auto item = std::make_unique<FileTreeItem>();
    item->text = node.name();
    item->image = node.isFolder() ? FileTreeItem::kFolderImage : FileTreeItem::kEntryImage;
    item->parent = parent;
    return item;
}

} // namespace

std::unique_ptr<FileTreeItem> FileTreeItem::populate(const TMultiNode& node)
{
    auto top = itemFor(node, nullptr);
    std::vector<std::pair<const TMultiNode*, FileTreeItem*>> pending{{&node, top.get()}};
    while (!pending.empty()) {
        // Copied out before pop_back() destroys the entry.
        const auto [from, to] = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < from->childCount(); ++i) {
            const TMultiNode& child = from->child(i);
            to->children.push_back(itemFor(child, to));
            // The raw pointer stays good when the children vector grows, because the vector holds
            // owning pointers and the items themselves do not move.
            pending.emplace_back(&child, to->children.back().get());
        }
    }
    return top;
}

} // namespace kvt
