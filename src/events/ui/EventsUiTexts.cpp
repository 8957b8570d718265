/*
 * Builds a viewer over local data, which must outlive it because the viewer holds references, and
 * returns its texts as one entry.
 */
#include "events/ui/EventsUiTexts.h"

#include "events/ui/TEvForm.h"

namespace kvt::ui {

std::vector<FormTexts> eventsUiFormTexts(TDMod& dataModule)
{
    EventBuffer buffer{};
    std::string location;
    std::optional<std::string> fromFile;
    RememberedFolder folder = RememberedFolder::eventsFolder();
    const TEvForm viewer(dataModule, nullptr, {buffer, location, fromFile, folder}, OperatorRights{});
    return {viewer.builtInTexts()};
}

} // namespace kvt::ui
