#include "history/ConfigurationSnapshot.h"

#include "database/ExchangeFile.h"
#include "database/RawDeflate.h"
#include "model/ConfigurationStream.h"
#include "model/SiteDiff.h"

namespace kvt {
namespace {

SiteDetails withoutChecks(SiteDetails site)
{
    site.blockChecks = {};
    return site;
}

} // namespace

std::vector<uint8_t> snapshotConfiguration(const SiteDetails& site, const PanelDefinition& panel)
{
    // Writing marks a definition's stores as saved: write a copy, so that the caller's edits
    // still count as unsaved.
    PanelDefinition copy(panel);
    return rawDeflate(writeConfiguration(site, copy, false));
}

void restoreConfiguration(std::span<const uint8_t> snapshot, SiteDetails& site, PanelDefinition& panel)
{
    readConfiguration(inflateExchange(snapshot), site, panel);
}

std::vector<std::string> configurationChanges(const SiteDetails& siteBefore, const PanelDefinition& before,
                                              const SiteDetails& siteAfter, const PanelDefinition& after)
{
    return diffSites(withoutChecks(siteBefore), before, withoutChecks(siteAfter), after);
}

} // namespace kvt
