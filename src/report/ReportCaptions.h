#pragma once
// The report's caption lists: one per section (list s - 1 for section s) and the page texts
// (`PList`). A caption is fetched by list and position; a language file replaces a whole list by
// position, so positions are fixed and a position the list does not reach reads as no text.

#include "report/ReportSection.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class ReportCaptions {
public:
    static constexpr size_t kListCount = kReportSectionCount + 1;
    static constexpr size_t kPageList = kReportSectionCount;
    // Positions in the page texts.
    static constexpr size_t kPanelName = 0;
    static constexpr size_t kPage = 1;
    static constexpr size_t kPrinted = 2;
    // Every section list's heading.
    static constexpr size_t kHeading = 0;

    // The built-in (English) lists.
    ReportCaptions();

    static size_t listOf(ReportSection section) { return sectionNumber(section) - 1; }
    // "MiscPrnt" ... "DialPrnt", then "PList": the component names a language file uses.
    static std::string_view listName(size_t list);
    static std::vector<std::string> defaultList(size_t list);

    const std::string& caption(size_t list, size_t item) const;
    const std::vector<std::string>& list(size_t list) const { return lists_.at(list); }
    void replaceList(size_t list, std::vector<std::string> items) { lists_.at(list) = std::move(items); }

private:
    std::array<std::vector<std::string>, kListCount> lists_;
};

} // namespace kvt
