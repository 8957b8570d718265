/*
 * Chooses between two notes and a list of changes: one note when no panel image is given, the
 * other when the comparison finds nothing. The null test comes first because the comparison
 * dereferences the image.
 */
#include "shell/ToPanelPreview.h"

#include "editors/ChangeWording.h"
#include "image/PendingWrite.h"

namespace kvt {

ToPanelPreviewTexts builtInToPanelPreviewTexts()
{
    return {"The panel's memory has not been read in this connection, so the fields to be changed are not known: "
            "the panel's check values decide which blocks are written, and each block whose check value differs "
            "from the site's is written whole.",
            "Nothing differs from what the panel holds."};
}

std::string toPanelPreview(const SiteDetails& site, const PanelDefinition& panel, const ImageBytes* panelImage,
                           const FieldCaptions& captions, const ToPanelPreviewTexts& texts)
{
    if (panelImage == nullptr)
        return texts.imageUnknown;
    const std::vector<std::string> changes =
        changesInEditorsWords(pendingWriteChanges(site, panel, *panelImage), captions, panel);
    if (changes.empty())
        return texts.nothingChanges;
    std::string lines;
    // The newline goes in front of a change once there is text before it, so A and B are joined
    // without a newline at the end.
    for (const std::string& change : changes)
        lines += (lines.empty() ? "" : "\n") + change;
    return lines;
}

} // namespace kvt
