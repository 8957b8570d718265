#pragma once
// Loading and saving site files for commands: errors become command errors naming the file.

#include "cli/Context.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <string>

namespace kvt::cli {

struct LoadedSite {
    SiteDetails details;
    PanelDefinition panel;
};

LoadedSite loadSite(const std::string& path, const Context& context);
void saveSite(const std::string& path, LoadedSite& site, const Context& context);

} // namespace kvt::cli
