#include "image/PendingWrite.h"

#include "model/SiteDiff.h"

namespace kvt {

namespace {

// The site's values as the panel would hold them: equal codings (a digit stored two ways, the
// seconds an end time cannot keep) must not count as changes.
void decodeInto(PanelDefinition& panel, SiteDetails& details, const ImageBytes* image)
{
    Panel06 codec(panel, details.blockChecks);
    if (image == nullptr)
        codec.Encode();
    else
        codec.working() = *image;
    codec.Decode();
}

} // namespace

std::vector<std::string> pendingWriteChanges(const SiteDetails& site, const PanelDefinition& panel,
                                             const ImageBytes& panelImage)
{
    PanelDefinition inPanel = panel;
    SiteDetails panelDetails = site;
    decodeInto(inPanel, panelDetails, &panelImage);
    PanelDefinition toSend = panel;
    SiteDetails sendDetails = site;
    decodeInto(toSend, sendDetails, nullptr);
    sendDetails.blockChecks = panelDetails.blockChecks;
    return diffSites(panelDetails, inPanel, sendDetails, toSend);
}

} // namespace kvt
