/*
 * Keeps "All" and the single sections from being checked together, and turns the checks into the
 * selection word.
 */
#include "report/TPSelModel.h"

#include "report/ReportSelection.h"

namespace kvt {

std::vector<std::string> TPSelModel::defaultItems()
{
    std::vector<std::string> items{"All"};
    for (const ReportSectionInfo& info : kReportSections)
        items.emplace_back(info.selectionItem);
    return items;
}

void TPSelModel::setChecked(size_t item, bool checked)
{
    // `at` throws on a bad item before anything changes, so the plain indexing below stays in
    // range.
    checked_.at(item) = checked;
    if (!checked)
        return;
    if (item == kAll)
        checked_.fill(false);
    else
        checked_[kAll] = false;
    // Needed again for "All", because the fill has just cleared it too.
    checked_[item] = true;
}

uint32_t TPSelModel::selectionWord() const
{
    if (checked_[kAll])
        return kAllSections;
    uint32_t word = 0;
    // Items 2 and 4 give 2 + 8 = 10; with nothing checked the word is 0.
    for (size_t i = 1; i < kItemCount; ++i)
        if (checked_[i])
            word |= uint32_t{1} << (i - 1);
    return word;
}

} // namespace kvt
