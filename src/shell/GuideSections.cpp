/*
 * Finds the guide heading for a window's language section in one fixed table. Several sections
 * share a heading, and a section without a row gets the guide's title. The list of known sections
 * is read from the same table, so a new row serves both functions.
 */
#include "shell/GuideSections.h"

#include <array>
#include <utility>

namespace kvt {
namespace {

constexpr std::string_view kMainWindow = "The main window";
constexpr std::string_view kLogins = "Logins and rights";
constexpr std::string_view kDatabase = "The customer database";
constexpr std::string_view kConnecting = "Connecting to a panel";
constexpr std::string_view kReadingWriting = "Reading and writing";
constexpr std::string_view kEvents = "Events";
constexpr std::string_view kMonitors = "The live monitors";
constexpr std::string_view kReport = "The report";
constexpr std::string_view kHistory = "The site history";

// The size is part of the type: more than 34 rows do not compile, while fewer leave empty pairs at
// the end, which guideWindowSections would return as empty names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> kSections{{
    {"MAIN FORM", kMainWindow},
    {"OWN_PASSWORD", kLogins},
    {"HEADINGS", kLogins},
    {"FILEDIALOG", kDatabase},
    {"SOURCE", kConnecting},
    {"MODEM COMMANDS", kConnecting},
    {"DIALING CONFIG", kConnecting},
    {"DIAL PROGRESS", kConnecting},
    {"TfrmHelp", kConnecting},
    // the editors
    {"INTERMEDIATE", kReadingWriting},
    {"USERS", kReadingWriting},
    {"ZONES", kReadingWriting},
    {"AREAS", kReadingWriting},
    {"OUTPUTS", kReadingWriting},
    {"KEYPAD", kReadingWriting},
    {"TZS", kReadingWriting},
    {"TIME ZONES", kReadingWriting},
    {"TIMES", kReadingWriting},
    {"RADIO", kReadingWriting},
    {"PENDANTS", kReadingWriting},
    {"NUMBERS", kReadingWriting},
    {"SCENES", kReadingWriting},
    {"DIAL", kReadingWriting},
    {"MISC", kReadingWriting},
    {"PAMSGS", kReadingWriting},
    {"EVENTS", kEvents},
    {"REALTIME", kMonitors},
    {"KBD MON", kMonitors},
    {"PRINT SEL", kReport},
    {"PRINTING", kReport},
    {"HISTORY", kHistory},
    {"GUIDE", kGuideTitle},
    {"ABOUT", kGuideTitle},
    {"SPLASH", kGuideTitle},
}};

} // namespace

std::string guideHeadingFor(std::string_view windowSection)
{
    // The comparison is exact and minds case: "ZONES" gives "Reading and writing", while "Zones"
    // matches no row and gives the title.
    for (const auto& [section, heading] : kSections)
        if (section == windowSection)
            return std::string(heading);
    return std::string(kGuideTitle);
}

// The views point at string literals, so they stay valid after the returned vector is gone.
std::vector<std::string_view> guideWindowSections()
{
    std::vector<std::string_view> sections;
    for (const auto& entry : kSections)
        sections.push_back(entry.first);
    return sections;
}

} // namespace kvt
