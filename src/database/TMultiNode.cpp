/*
 * Keeps a node's children sorted, with one case-blind binary search serving lookup, insertion and
 * removal, so all three agree on which names are the same. A parent owns its children, while the
 * link back to the parent is a plain pointer, set on insertion and cleared on removal. The search
 * relies on sorted names, so a node's name must not change while it sits in a parent.
 */
#include "database/TMultiNode.h"

#include "database/CaseBlindName.h"
#include "database/ECompoundFileError.h"

#include <algorithm>

namespace kvt {

TMultiNode::TMultiNode(TAbDirectoryEntry entry) : entry_(std::move(entry)) {}

TMultiNode::~TMultiNode()
{
    // Each node gives its children to this list before it is destroyed, so its own destructor
    // finds nothing left to free.
    std::vector<std::unique_ptr<TMultiNode>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<TMultiNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& grandchild : node->children_)
            pending.push_back(std::move(grandchild));
        node->children_.clear();
    }
}

TMultiNode& TMultiNode::child(std::size_t index) const
{
    if (index >= children_.size())
        throw ECompoundFileError(CompoundFileFault::IndexOutOfBounds, "child " + std::to_string(index) + " of \"" +
                                                                          name() + "\", which has " +
                                                                          std::to_string(children_.size()));
    return *children_[index];
}

// Gives the first child not ordered before the name, which may be a different one or end(), so
// callers still compare names.
std::vector<std::unique_ptr<TMultiNode>>::const_iterator TMultiNode::lowerBound(std::string_view name) const
{
    return std::lower_bound(children_.begin(), children_.end(), name,
                            [](const std::unique_ptr<TMultiNode>& node, std::string_view wanted) {
                                return compareCaseBlind(node->name(), wanted) < 0;
                            });
}

TMultiNode* TMultiNode::findChild(std::string_view name) const
{
    const auto at = lowerBound(name);
    if (at == children_.end() || !equalCaseBlind((*at)->name(), name))
        return nullptr;
    return at->get();
}

TMultiNode* TMultiNode::addChild(std::unique_ptr<TMultiNode> node)
{
    const auto at = lowerBound(node->name());
    if (at != children_.end() && equalCaseBlind((*at)->name(), node->name()))
        return nullptr;
    node->parent_ = this;
    return children_.insert(at, std::move(node))->get();
}

std::unique_ptr<TMultiNode> TMultiNode::removeChild(std::string_view name)
{
    const auto at = lowerBound(name);
    if (at == children_.end() || !equalCaseBlind((*at)->name(), name))
        return nullptr;
    // Nothing can be moved out through a const_iterator, so its offset is turned into a mutable
    // one.
    const auto position = children_.begin() + (at - children_.cbegin());
    std::unique_ptr<TMultiNode> node = std::move(*position);
    children_.erase(position);
    node->parent_ = nullptr;
    return node;
}

} // namespace kvt
