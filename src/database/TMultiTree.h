#pragma once
// The container's folder tree: a root, a current node that operations work in, and the path
// rules that move the current node. Paths use the separator '\'.

#include "database/TMultiNode.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class TMultiTree {
public:
    static constexpr char kSeparator = '\\';
    static constexpr const char* kRootComponent = "\\";

    TMultiTree() = default;
    TMultiTree(TMultiTree&& other) noexcept;
    TMultiTree& operator=(TMultiTree&& other) noexcept;

    TMultiNode* Root() const { return root_.get(); }
    TMultiNode* Current() const { return current_; }
    void setCurrent(TMultiNode* node) { current_ = node; }
    std::size_t Count() const { return count_; }

    // Inserts a node for the entry as a child of the current node; into an empty tree it goes
    // as the root and becomes current. nullptr when the current node has a child of that name.
    TMultiNode* insert(TAbDirectoryEntry entry);
    // Takes the named child of the current node out with its subtree; nullptr when none.
    std::unique_ptr<TMultiNode> removeChildOfCurrent(std::string_view name);

    // Splits a path at '\'. A path that begins with exactly one '\' starts with the component
    // "\" (the root); otherwise leading and repeated separators are skipped.
    static std::vector<std::string> ParseDirStr(std::string_view path);
    // Walks the path from the current node; when a component names nothing the current node
    // stays where it was.
    void ChangeDir(std::string_view path);

    // Visits every node, each folder before its children, children in name order.
    void forEachPreOrder(const std::function<void(TMultiNode&)>& visit) const;
    // The first node in post-order (children before their folder) that matches.
    TMultiNode* findPostOrder(const std::function<bool(const TMultiNode&)>& matches) const;

private:
    std::unique_ptr<TMultiNode> root_;
    TMultiNode* current_ = nullptr;
    std::size_t count_ = 0;
};

} // namespace kvt
