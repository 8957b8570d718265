#pragma once
// Import and export of single files between installations: a configuration as an exchange file
// (.x16) and an event buffer as an event exchange file (.v16). A refused import changes nothing
// and says why in the main window's words.

#include "database/EventFile.h"
#include "database/RecentEntry.h"
#include "shell/OpenSite.h"
#include "util/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kvt {

// Loads the file as the open configuration; its name (up to the first ".") becomes the site name
// and the site details count as not modified. A stream of another version gives the
// incompatibility message, any other failure "Could not locate the file".
std::optional<UserMessage> importConfiguration(const std::filesystem::path& path, OpenSite& site,
                                               const RecentEntryTexts& texts = {});
// Writes the open configuration; the site stays as modified as it was.
void exportConfiguration(const std::filesystem::path& path, const OpenSite& site);

struct EventImport {
    std::optional<UserMessage> failure;
    EventFileContents contents;
    std::string fileName; // without folder and extension: the next export's default name
};
EventImport importEvents(const std::filesystem::path& path, const RecentEntryTexts& texts = {});

struct EventExportName {
    std::string name;
    // The event viewer's location becomes this, when set.
    std::optional<std::string> viewerLocation;
};
// The last event file's name when the buffer came from one; else the location when not empty;
// else the untitled name with a blank as the viewer's location.
EventExportName eventExportName(const std::optional<std::string>& lastEventFile, const std::string& location,
                                const std::string& untitled);

} // namespace kvt
