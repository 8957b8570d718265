/*
 * Translates between path texts and nodes of the container's tree, reading the tree without moving
 * its current folder.
 */
#include "database/ContainerPath.h"

namespace kvt {

ContainerPathParts splitContainerPath(std::string_view path)
{
    const auto cut = path.find_last_of(TMultiTree::kSeparator);
    if (cut == std::string_view::npos)
        return {"", std::string(path)};
    const std::string_view folder = path.substr(0, cut);
    // For "\default" the cut is at 0 and the folder part is empty, which would mean the current
    // folder, so the root is named instead.
    return {folder.empty() ? std::string(TMultiTree::kRootComponent) : std::string(folder),
            std::string(path.substr(cut + 1))};
}

const TMultiNode* findContainerNode(const TMultiTree& tree, std::string_view path, const TMultiNode* start)
{
    const TMultiNode* root = tree.Root();
    const TMultiNode* node = start ? start : root;
    if (!node)
        return nullptr;
    for (const std::string& component : TMultiTree::ParseDirStr(path)) {
        // Tested before the children, so the root's name leads back to the root at any depth.
        if (component == TMultiTree::kRootComponent || component == root->name())
            node = root;
        else if (component == "..")
            node = node->parent() ? node->parent() : node;
        else if (component != ".")
            node = node->findChild(component);
        if (!node)
            return nullptr;
    }
    return node;
}

std::string containerPathOf(const TMultiNode& node)
{
    std::string path;
    // Stops at the parentless root, leaving its name out: "\Sub" grows into "\Configurations\Sub".
    for (const TMultiNode* at = &node; at->parent(); at = at->parent())
        path = std::string(1, TMultiTree::kSeparator) + at->name() + path;
    return path.empty() ? std::string(TMultiTree::kRootComponent) : path;
}

} // namespace kvt
