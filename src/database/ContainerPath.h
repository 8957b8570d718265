#pragma once
// Paths into the customer database as scripts give them ("\Configurations\Smith": a leading
// backslash means the root), resolved by the rules the container uses to change its folder.

#include "database/TMultiTree.h"

#include <string>
#include <string_view>

namespace kvt {

// A path cut at its last backslash: the folder that holds the item, and the item's name.
struct ContainerPathParts {
    std::string folder; // "\" for the root; "" when the path has no backslash (the current folder)
    std::string name;
};
ContainerPathParts splitContainerPath(std::string_view path);

// The node a path names, walking from `start` (the root when nullptr): "\" and the root's name
// go to the root, "." stays, ".." goes up (staying at the root), any other component names a child
// (letter case ignored). nullptr when a component names nothing.
const TMultiNode* findContainerNode(const TMultiTree& tree, std::string_view path, const TMultiNode* start = nullptr);

// The absolute path of a node ("\Configurations\Sub"; "\" for the root).
std::string containerPathOf(const TMultiNode& node);

} // namespace kvt
