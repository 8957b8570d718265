#pragma once
// The print selection dialog's rules, apart from the window: the check list holds "All" and the
// thirteen sections; checking a section unchecks "All", checking "All" unchecks every section, and
// "Print" turns the checks into the selection word.

#include "report/ReportSection.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

class TPSelModel {
public:
    static constexpr size_t kAll = 0;
    static constexpr size_t kItemCount = kReportSectionCount + 1;

    // The dialog opens with "All" checked and nothing else.
    TPSelModel() { checked_[kAll] = true; }

    // "All", then the sections' selection items: the built-in texts of the list `Psel`.
    static std::vector<std::string> defaultItems();

    bool checked(size_t item) const { return checked_.at(item); }
    void setChecked(size_t item, bool checked);

    // What "Print" stores: every bit when "All" is checked, else bit i - 1 for each checked item i.
    uint32_t selectionWord() const;

private:
    std::array<bool, kItemCount> checked_{};
};

} // namespace kvt
