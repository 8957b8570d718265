#include "logins/DatabaseStartup.h"

namespace kvt {

StartedDatabase startCustomerDatabase(const std::filesystem::path& path, const StartupSettings& settings,
                                      SiteDetails& site, PanelDefinition& panel)
{
    StartedDatabase started;
    OpenedCustomerDatabase opened = openCustomerDatabase(path, settings.clock, settings.damagedStamp);
    started.database = std::move(opened.database);
    started.opening = std::move(opened.opening);
    started.defaults = runNewSiteSteps(*started.database, site, panel);
    started.logins = loadLoginTable(*started.database, settings.version, settings.defaultLogin);
    return started;
}

} // namespace kvt
