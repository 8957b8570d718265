/*
 * Loads the default entry or, failing that, resets site and panel and saves them under that same
 * name, so a later run can load it.
 */
#include "database/NewSite.h"

#include "database/ConfigurationEntry.h"
#include "database/ECompoundFileError.h"
#include "util/FormatError.h"

namespace kvt {

NewSiteSource runNewSiteSteps(CustomerDatabase& database, SiteDetails& site, PanelDefinition& panel)
{
    database.setCurrentDirectory(CustomerDatabase::kRootPath);
    try {
        loadConfigurationEntry(database, CustomerDatabase::kDefaultEntry, site, panel);
        panel.SetAllDefaults(false);
        return NewSiteSource::DefaultEntry;
    } catch (const ECompoundFileError&) {
    } catch (const FormatError&) {
    }
    // The panel's defaults do not cover the site, so its fields are reset here, before both are
    // saved.
    site.location.clear();
    site.phone.clear();
    site.securityCode = 0;
    panel.SetAllDefaults(true);
    saveConfigurationEntry(database, CustomerDatabase::kDefaultEntry, site, panel, true);
    return NewSiteSource::FactoryDefaults;
}

} // namespace kvt
