/*
 * Walks two sites in parallel and returns a text line for each value that differs, so equal sites
 * give an empty list. Record fields are split into leaves, and these and the site details are
 * compared and formatted through the same helper.
 */
#include "model/SiteDiff.h"

#include "model/FieldLeaf.h"

namespace kvt {
namespace {

void addIfDifferent(std::vector<std::string>& lines, const std::string& name, const LeafValue& a, const LeafValue& b)
{
    if (a != b)
        lines.push_back(name + ": " + formatLeafValue(a) + " -> " + formatLeafValue(b));
}

} // namespace

std::vector<std::string> diffSites(const SiteDetails& siteA, const PanelDefinition& panelA, const SiteDetails& siteB,
                                   const PanelDefinition& panelB)
{
    std::vector<std::string> lines;
    addIfDifferent(lines, "location", siteA.location, siteB.location);
    addIfDifferent(lines, "phone", siteA.phone, siteB.phone);
    addIfDifferent(lines, "securityCode", int64_t{siteA.securityCode}, int64_t{siteB.securityCode});
    for (size_t k = 0; k < siteA.blockChecks.size(); ++k)
        addIfDifferent(lines, "checks[" + std::to_string(k) + "]", int64_t{siteA.blockChecks[k]},
                       int64_t{siteB.blockChecks[k]});

    auto storesA = panelA.stores();
    auto storesB = panelB.stores();
    // Stores and records are paired by position, with A supplying the counts and the layout; both
    // panels must therefore hold the same stores in the same order.
    for (size_t s = 0; s < storesA.size(); ++s) {
        const RecordLayout& layout = storesA[s]->layout();
        for (size_t i = 0; i < storesA[s]->count(); ++i) {
            ConstRecord a = storesA[s]->record(i);
            ConstRecord b = storesB[s]->record(i);
            for (const FieldDef* f : layout.fields) {
                for (const FieldLeaf& leaf : leavesOf(*f)) {
                    // Same form as the left side of an assignment, with a zero-based index: zone
                    // 1's entry delay is Zone_Class[0].EntryDelay.
                    std::string name = std::string(layout.storeName) + "[" + std::to_string(i) + "]." +
                                       std::string(f->name) + leaf.suffix;
                    addIfDifferent(lines, name, readLeaf(a, *f, leaf), readLeaf(b, *f, leaf));
                }
            }
        }
    }
    const auto& notesA = panelA.misc.notes();
    const auto& notesB = panelB.misc.notes();
    // Notes are compared as a whole, so one changed note yields a single line holding both
    // complete sets.
    if (notesA != notesB) {
        auto joined = [](const std::vector<std::string>& lines) {
            std::string all;
            for (const auto& l : lines)
                all += (all.empty() ? "" : "\n") + l;
            return all;
        };
        lines.push_back("notes: " + formatLeafValue(joined(notesA)) + " -> " + formatLeafValue(joined(notesB)));
    }
    return lines;
}

} // namespace kvt
