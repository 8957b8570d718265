#pragma once
// What the event viewer enables and proposes, apart from drawing it.

#include "events/EList.h"
#include "logins/OperatorRights.h"

#include <string>
#include <string_view>

namespace kvt {

struct EventViewerButtons {
    bool refresh = false;
    bool clear = false;
    bool print = false;

    bool operator==(const EventViewerButtons&) const = default;
};

// Refresh and Clear only for events that came from the panel over a live link, and then
// only with the operator's rights ("Get Events", "Delete Events"); Print by "Print Events".
// This holds after every decode as well as when the viewer is shown.
EventViewerButtons eventViewerButtons(bool cameFromFile, bool online, const OperatorRights& rights);

// The event location of events fetched from the panel: the site's location, or
// "16 Zone Panel Events" when the site has none.
std::string panelEventLocation(std::string_view siteLocation, const EList& texts);

struct EventSaveProposal {
    std::string eventLocation;
    std::string fileName;

    bool operator==(const EventSaveProposal&) const = default;
};

// Events from a file keep their location and propose that file's name; events from the
// panel take the site's location for both, or the default location and "Untitled".
EventSaveProposal proposeEventSave(bool cameFromFile, std::string_view loadedFileName,
                                   std::string_view currentEventLocation, std::string_view siteLocation,
                                   const EList& texts);

inline constexpr std::string_view kEventFileExtension = "E16";
// The file dialogs' filter: "Events(*.E16)|*.E16".
std::string eventFileFilter(const EList& texts);

} // namespace kvt
