#pragma once
// The selection word of the report: bit s - 1 selects section s; all bits set means every section.

#include "report/ReportSection.h"

#include <cstdint>
#include <string_view>

namespace kvt {

inline constexpr uint32_t kAllSections = 0xFFFFFFFFu;

constexpr uint32_t selectionBit(ReportSection section) { return uint32_t{1} << (sectionNumber(section) - 1); }

constexpr bool isSelected(uint32_t selection, ReportSection section)
{
    return (selection & selectionBit(section)) != 0;
}

// The command line's section list: section numbers 1 to 13 or their selection items ("Users",
// "Time Zones"; letter case aside), separated by commas. Throws std::invalid_argument naming the
// first word it does not know; an empty list selects nothing and is refused too.
uint32_t parseSectionList(std::string_view list);

} // namespace kvt
