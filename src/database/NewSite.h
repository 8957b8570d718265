#pragma once
// The New-site steps: start from the customer database's "default" entry; when it is missing or
// unreadable, build the factory defaults and save them as "default". Run at start-up and by New.

#include "database/CustomerDatabase.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

namespace kvt {

enum class NewSiteSource {
    DefaultEntry,    // "default" was read; its values became every store's defaults copy
    FactoryDefaults, // "default" could not be read; factory defaults were built and saved as it
};

// Moves the database's current folder to the root. A damaged or missing entry is replaced
// without a message; failures of the file itself (no access, the database busy) are thrown.
NewSiteSource runNewSiteSteps(CustomerDatabase& database, SiteDetails& site, PanelDefinition& panel);

} // namespace kvt
