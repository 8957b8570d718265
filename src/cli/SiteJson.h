#pragma once
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <nlohmann/json.hpp>

namespace kvt::cli {

// The site as one JSON object: the header fields and every store's records keyed by field name.
nlohmann::ordered_json siteToJson(const SiteDetails& site, const PanelDefinition& panel);

} // namespace kvt::cli
