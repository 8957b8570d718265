/*
 * Lays records out as columns: a store is cut into groups, and each group prints heading lines and
 * then rows with one value per record.
 */
#include "report/ReportRows.h"

#include <algorithm>

namespace kvt::report {

void forEachGroup(OurPrin& p, size_t total, size_t size, const std::function<void(Group)>& print)
{
    // 12 records in groups of 5 give {0, 5}, {5, 5} and {10, 2}. A `size` of 0 would never
    // advance.
    for (size_t first = 0; first < total; first += size) {
        p.KeepTogether();
        print({first, std::min(size, total - first)});
    }
}

void recordHeads(OurPrin& p, Group group, const ValueOf& description, double numberX, double descriptionX)
{
    for (size_t r = group.first; r < group.first + group.count; ++r) {
        p.Text(recordNumber(r), numberX);
        p.TextLine(description(r), descriptionX);
    }
}

void row(OurPrin& p, size_t item, double labelX, std::span<const double> columns, Group group, const ValueOf& value)
{
    p.Caption(item, labelX);
    // Stops at the shorter of the two, so a group larger than `columns` prints only its first
    // values.
    for (size_t i = 0; i < group.count && i < columns.size(); ++i)
        p.Text(value(group.first + i), columns[i]);
    p.NewLines(1);
}

std::string recordNumber(size_t record) { return std::to_string(record + 1); }

} // namespace kvt::report
