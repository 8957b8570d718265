#pragma once
// Where F1 opens the technician's guide: the heading of the section that explains the window,
// found by the window's language section ("ZONES", "EVENTS"), which every window has and no
// translation changes. A window the guide has no section for opens it at its beginning.

#include <string>
#include <string_view>
#include <vector>

namespace kvt {

// The guide's first heading, where it opens from the Help menu.
inline constexpr std::string_view kGuideTitle = "The technician's guide";

std::string guideHeadingFor(std::string_view windowSection);

// Every window section the table knows.
std::vector<std::string_view> guideWindowSections();

} // namespace kvt
