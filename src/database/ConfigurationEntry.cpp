/*
 * Carries a whole configuration between the site and panel objects and one database entry, as a
 * byte stream built or parsed in memory.
 */
#include "database/ConfigurationEntry.h"

#include "model/ConfigurationStream.h"

namespace kvt {

void saveConfigurationEntry(CustomerDatabase& database, const std::string& name, const SiteDetails& site,
                            PanelDefinition& panel, bool defaults)
{
    // Build the stream on a copy, so that a failed write leaves the stores' saved copies alone.
    PanelDefinition written(panel);
    const std::vector<std::uint8_t> stream = writeConfiguration(site, written, defaults);
    database.replaceFile(name, stream);
    // Reached only once the entry is stored, so a throw above leaves the caller's panel unchanged.
    panel = written;
}

void loadConfigurationEntry(CustomerDatabase& database, const std::string& name, SiteDetails& site,
                            PanelDefinition& panel)
{
    const std::vector<std::uint8_t> stream = database.openFile(name);
    readConfiguration(stream, site, panel);
}

void saveAsDefaults(CustomerDatabase& database, const SiteDetails& site, PanelDefinition& panel)
{
    // Entries go into the current folder, so the root must be entered first; it stays current
    // afterwards.
    database.setCurrentDirectory(CustomerDatabase::kRootPath);
    saveConfigurationEntry(database, CustomerDatabase::kDefaultEntry, site, panel, true);
}

} // namespace kvt
