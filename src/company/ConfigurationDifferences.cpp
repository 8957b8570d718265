/*
 * Restores both byte forms into site and panel structures and compares those, so a difference is
 * reported as a field and not as a byte position.
 */
#include "company/ConfigurationDifferences.h"

#include "history/ConfigurationSnapshot.h"
#include "util/Latin1.h"

#include <memory>

namespace kvt {

std::vector<std::string> configurationDifferences(std::span<const uint8_t> from, std::span<const uint8_t> to)
{
    struct Pair {
        SiteDetails siteFrom, siteTo;
        PanelDefinition panelFrom, panelTo;
    };
    // Keeps two whole configurations off the stack.
    auto pair = std::make_unique<Pair>();
    restoreConfiguration(from, pair->siteFrom, pair->panelFrom);
    restoreConfiguration(to, pair->siteTo, pair->panelTo);
    std::vector<std::string> lines;
    for (const auto& line : configurationChanges(pair->siteFrom, pair->panelFrom, pair->siteTo, pair->panelTo))
        lines.push_back(latin1ToUtf8(line));
    return lines;
}

} // namespace kvt
