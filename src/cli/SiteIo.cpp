/*
 * Wraps the site file reader and writer so that a std::exception from either leaves as a
 * CommandError whose text starts with the path, followed by the original reason after a colon.
 */
#include "cli/SiteIo.h"

#include "cli/CliError.h"

#include <exception>

namespace kvt::cli {

LoadedSite loadSite(const std::string& path, const Context& context)
{
    LoadedSite site;
    try {
        loadSiteFile(path, site.details, site.panel, context.diagnosticDumps());
    } catch (const std::exception& e) {
        throw CommandError(path + ": " + e.what());
    }
    return site;
}

void saveSite(const std::string& path, LoadedSite& site, const Context& context)
{
    try {
        saveSiteFile(path, site.details, site.panel, context.diagnosticDumps());
    } catch (const std::exception& e) {
        throw CommandError(path + ": " + e.what());
    }
}

} // namespace kvt::cli
