#pragma once
// Configurations stored as entries of the customer database: the whole configuration stream
// (version word 1538 first) under a name in the current folder.

#include "database/CustomerDatabase.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <string>

namespace kvt {

// Saving under a name: builds the stream (the defaults flag goes on to the stores' writers),
// deletes any entry of that name from the current folder and adds it anew.
void saveConfigurationEntry(CustomerDatabase& database, const std::string& name, const SiteDetails& site,
                            PanelDefinition& panel, bool defaults);

// Reads the named entry of the current folder. ECompoundFileError when there is no such entry
// or its data is damaged, Bad_Check for another version, FormatError for a damaged stream; in
// every such case `site` and `panel` are left as they were.
void loadConfigurationEntry(CustomerDatabase& database, const std::string& name, SiteDetails& site,
                            PanelDefinition& panel);

// "Save as Defaults": the site as the root entry "default", its values becoming every store's
// defaults copy and the defaults of later new sites. The question before it is the caller's.
void saveAsDefaults(CustomerDatabase& database, const SiteDetails& site, PanelDefinition& panel);

} // namespace kvt
