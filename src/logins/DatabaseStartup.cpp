/*
 * Opens the customer database, runs the New-site steps and loads the logins in that order, then
 * moves the database and its opening report into the result, which owns them from there.
 */
#include "logins/DatabaseStartup.h"

namespace kvt {

StartedDatabase startCustomerDatabase(const std::filesystem::path& path, const StartupSettings& settings,
                                      SiteDetails& site, PanelDefinition& panel)
{
    StartedDatabase started;
    OpenedCustomerDatabase opened =
        openCustomerDatabase(path, settings.clock, settings.damagedStamp, DatabaseLocking::ThroughStart);
    // Runs with the opening hold still in place, as does the login loading after it.
    started.defaults = runNewSiteSteps(*opened.database, site, panel);
    started.logins = loadLoginTable(*opened.database, settings.version, settings.defaultLogin);
    opened.openingHold.reset(); // other programs may write from here on
    started.database = std::move(opened.database);
    started.opening = std::move(opened.opening);
    return started;
}

} // namespace kvt
