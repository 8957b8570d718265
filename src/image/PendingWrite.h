#pragma once
// What TO Panel would change in a panel whose memory is known (read in this connection): the
// fields where the site differs from the panel's image, in the site diff's words.

#include "image/Panel06.h"

#include <string>
#include <vector>

namespace kvt {

// One line per field, "Store[i].Field: panel -> site"; nothing when they agree.
std::vector<std::string> pendingWriteChanges(const SiteDetails& site, const PanelDefinition& panel,
                                             const ImageBytes& panelImage);

} // namespace kvt
