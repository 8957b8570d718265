/*
 * Works out the viewer's enabled buttons, proposed names and file filter from its arguments alone.
 * Nothing is remembered between calls, so a caller must ask again when the link, the rights or the
 * source of the events changes.
 */
#include "events/EventViewerRules.h"

namespace kvt {

EventViewerButtons eventViewerButtons(bool cameFromFile, bool online, const OperatorRights& rights)
{
    const bool livePanelEvents = !cameFromFile && online;
    // The values must follow the field order refresh, clear, print; being all bool, swapped ones
    // would still compile.
    return {livePanelEvents && rights.has(Right::GetEvents), livePanelEvents && rights.has(Right::DeleteEvents),
            rights.has(Right::PrintEvents)};
}

std::string panelEventLocation(std::string_view siteLocation, const EList& texts)
{
    if (siteLocation.empty())
        return texts.text(EList::kDefaultLocation);
    return std::string(siteLocation);
}

EventSaveProposal proposeEventSave(bool cameFromFile, std::string_view loadedFileName,
                                   std::string_view currentEventLocation, std::string_view siteLocation,
                                   const EList& texts)
{
    // The site's location is not consulted here, even when the events' own location is empty.
    if (cameFromFile)
        return {std::string(currentEventLocation), std::string(loadedFileName)};
    if (siteLocation.empty())
        return {texts.text(EList::kDefaultLocation), texts.text(EList::kUntitled)};
    return {std::string(siteLocation), std::string(siteLocation)};
}

std::string eventFileFilter(const EList& texts)
{
    const std::string pattern = "*." + std::string(kEventFileExtension);
    // The bar separates the label shown from the pattern applied.
    return texts.text(EList::kEventsFilterName) + "(" + pattern + ")|" + pattern;
}

} // namespace kvt
