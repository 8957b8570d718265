#pragma once
// What the TO Panel question lists below its text. When this connection has read the panel's
// memory, the fields the write would change, in the editors' words; otherwise a note that the
// panel's check values decide which blocks go, since nothing finer is known.

#include "editors/FieldCaptions.h"
#include "image/Panel06.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <string>

namespace kvt {

struct ToPanelPreviewTexts {
    std::string imageUnknown;   // the panel's memory was not read in this connection
    std::string nothingChanges; // it was, and the site holds what the panel holds
};

ToPanelPreviewTexts builtInToPanelPreviewTexts();

// One line per change, or the one note; `panelImage` is the panel's memory as read in this
// connection, null when it is not known.
std::string toPanelPreview(const SiteDetails& site, const PanelDefinition& panel, const ImageBytes* panelImage,
                           const FieldCaptions& captions, const ToPanelPreviewTexts& texts);

} // namespace kvt
