#pragma once
// The thirteen sections of the configuration report, in print order: the item that selects each in
// the print selection and the caption list it prints with (its item 0 is the section's heading).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kvt {

enum class ReportSection : uint8_t {
    Misc = 1,
    Users,
    Zones,
    Areas,
    Outputs,
    Keypads,
    TimeZones,
    Radios,
    Pendants,
    Times,
    Numbers,
    Scenes,
    Dialler,
};

inline constexpr size_t kReportSectionCount = 13;

struct ReportSectionInfo {
    ReportSection section;
    std::string_view selectionItem;
    std::string_view captionList;
};

inline constexpr std::array<ReportSectionInfo, kReportSectionCount> kReportSections{{
    {ReportSection::Misc, "Miscellaneous", "MiscPrnt"},
    {ReportSection::Users, "Users", "UsePrnt"},
    {ReportSection::Zones, "Zones", "ZonePrnt"},
    {ReportSection::Areas, "Areas", "AreaPrnt"},
    {ReportSection::Outputs, "Outputs", "OutsPrnt"},
    {ReportSection::Keypads, "Keypads", "KbdsPrnt"},
    {ReportSection::TimeZones, "Time Zones", "TznPrnt"},
    {ReportSection::Radios, "Radio Devices", "RadPrnt"},
    {ReportSection::Pendants, "Pendants", "PendPrnt"},
    {ReportSection::Times, "Times", "TimPrnt"},
    {ReportSection::Numbers, "Phone Numbers", "NumbPrnt"},
    {ReportSection::Scenes, "Scenarios", "ScenPrnt"},
    {ReportSection::Dialler, "Dialler", "DialPrnt"},
}};

inline constexpr size_t sectionNumber(ReportSection section) { return static_cast<size_t>(section); }

} // namespace kvt
