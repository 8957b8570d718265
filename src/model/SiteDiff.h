#pragma once
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <string>
#include <vector>

namespace kvt {

// One line per differing value, "Store[i].Field: a -> b", site details first, then the
// stores in stream order and each record's fields in layout order.
std::vector<std::string> diffSites(const SiteDetails& siteA, const PanelDefinition& panelA, const SiteDetails& siteB,
                                   const PanelDefinition& panelB);

} // namespace kvt
