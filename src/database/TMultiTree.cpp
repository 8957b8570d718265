/*
 * Maintains the tree's root, current node and node count together, so that insertions, removals
 * and moves leave them in step. Insertions and removals act on the children of the current node,
 * which ChangeDir selects from a path. The walks keep their own stack instead of recursing, so
 * depth costs heap memory rather than call stack.
 */
#include "database/TMultiTree.h"

#include <utility>

namespace kvt {
namespace {

// Counts the top node too, so a removed leaf gives 1.
std::size_t subtreeSize(TMultiNode& top)
{
    std::size_t count = 0;
    std::vector<TMultiNode*> pending{&top};
    while (!pending.empty()) {
        TMultiNode* node = pending.back();
        pending.pop_back();
        ++count;
        for (std::size_t i = 0; i < node->childCount(); ++i)
            pending.push_back(&node->child(i));
    }
    return count;
}

} // namespace

// Nodes live on the heap, so the current pointer stays valid when the root changes owner. The
// source is left empty, with a null current node and a count of 0.
TMultiTree::TMultiTree(TMultiTree&& other) noexcept
    : root_(std::move(other.root_)), current_(std::exchange(other.current_, nullptr)),
      count_(std::exchange(other.count_, 0))
{
}

TMultiTree& TMultiTree::operator=(TMultiTree&& other) noexcept
{
    root_ = std::move(other.root_);
    current_ = std::exchange(other.current_, nullptr);
    count_ = std::exchange(other.count_, 0);
    return *this;
}

TMultiNode* TMultiTree::insert(TAbDirectoryEntry entry)
{
    auto node = std::make_unique<TMultiNode>(std::move(entry));
    if (!root_) {
        root_ = std::move(node);
        current_ = root_.get();
        count_ = 1;
        return root_.get();
    }
    TMultiNode* added = current_->addChild(std::move(node));
    if (added)
        ++count_;
    return added;
}

std::unique_ptr<TMultiNode> TMultiTree::removeChildOfCurrent(std::string_view name)
{
    if (!current_)
        return nullptr;
    // What is removed lies below the current node, so the current pointer cannot be left pointing
    // into it.
    std::unique_ptr<TMultiNode> removed = current_->removeChild(name);
    if (removed)
        count_ -= subtreeSize(*removed);
    return removed;
}

std::vector<std::string> TMultiTree::ParseDirStr(std::string_view path)
{
    std::vector<std::string> components;
    std::size_t at = 0;
    // With single separators written as shown, "\A\\B" gives "\", "A", "B", while "\\A" gives just
    // "A" and is walked from the current node.
    if (path.size() >= 1 && path[0] == kSeparator && (path.size() == 1 || path[1] != kSeparator)) {
        components.emplace_back(kRootComponent);
        at = 1;
    }
    while (at < path.size()) {
        if (path[at] == kSeparator) {
            ++at;
            continue;
        }
        std::size_t end = path.find(kSeparator, at);
        if (end == std::string_view::npos)
            end = path.size();
        components.emplace_back(path.substr(at, end - at));
        at = end;
    }
    return components;
}

void TMultiTree::ChangeDir(std::string_view path)
{
    if (!root_)
        return;
    TMultiNode* node = current_;
    for (const std::string& component : ParseDirStr(path)) {
        // The root's name is tested before the children and at every position in the path, so it
        // jumps to the root even midway. This comparison is case-sensitive, unlike findChild.
        if (component == kRootComponent || component == root_->name()) {
            node = root_.get();
        } else if (component == ".") {
            continue;
        } else if (component == "..") {
            // At the root, ".." stays where it is.
            if (node->parent())
                node = node->parent();
        } else {
            TMultiNode* child = node->findChild(component);
            if (!child)
                return;
            node = child;
        }
    }
    // Reached once every component has resolved; the early return above leaves current_ untouched.
    current_ = node;
}

void TMultiTree::forEachPreOrder(const std::function<void(TMultiNode&)>& visit) const
{
    if (!root_)
        return;
    std::vector<TMultiNode*> pending{root_.get()};
    while (!pending.empty()) {
        TMultiNode* node = pending.back();
        pending.pop_back();
        visit(*node);
        // Pushed last to first, so the stack hands them back in name order.
        for (std::size_t i = node->childCount(); i > 0; --i)
            pending.push_back(&node->child(i - 1));
    }
}

TMultiNode* TMultiTree::findPostOrder(const std::function<bool(const TMultiNode&)>& matches) const
{
    if (!root_)
        return nullptr;
    // Each frame is a node and how many of its children have been visited.
    std::vector<std::pair<TMultiNode*, std::size_t>> frames{{root_.get(), 0}};
    while (!frames.empty()) {
        auto& [node, visited] = frames.back();
        if (visited < node->childCount()) {
            // The child is fetched and counted before emplace_back, which may move the frames and
            // leave node and visited dangling; continue then binds them afresh.
            TMultiNode* next = &node->child(visited++);
            frames.emplace_back(next, 0);
            continue;
        }
        if (matches(*node))
            return node;
        frames.pop_back();
    }
    return nullptr;
}

} // namespace kvt
