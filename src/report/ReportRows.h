#pragma once
// The shapes the sections share: records printed in groups, each group headed by one line per
// record (its number and description), then rows of a caption followed by one value per record.

#include "report/OurPrin.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>

namespace kvt::report {

inline constexpr double kLabelX = 0.2;
inline constexpr double kSubLabelX = 0.3;
inline constexpr double kSubSubLabelX = 0.4;
inline constexpr double kNumberX = 0.5;
inline constexpr double kDescriptionX = 1.2;

// Column positions in inches.
inline constexpr double kEightColumns[] = {2.8, 3.4, 4.0, 4.6, 5.2, 5.8, 6.4, 7.0};
inline constexpr double kFiveColumns[] = {2.8, 3.8, 4.8, 5.8, 6.8};
inline constexpr double kFourColumns[] = {2.8, 4.0, 5.2, 6.4};
inline constexpr double kThreeColumns[] = {3.4, 4.8, 6.2};

// The records of one group: `count` records from index `first`.
struct Group {
    size_t first;
    size_t count;
};

using ValueOf = std::function<std::string(size_t record)>;

// Calls `print` for each group of `size` records out of `total`, each begun with KeepTogether.
void forEachGroup(OurPrin& p, size_t total, size_t size, const std::function<void(Group)>& print);
// One line per record of the group: its number (from 1) and its description.
void recordHeads(OurPrin& p, Group group, const ValueOf& description, double numberX = kNumberX,
                 double descriptionX = kDescriptionX);
// The caption at `labelX`, then each record's value at its column; ends the line.
void row(OurPrin& p, size_t item, double labelX, std::span<const double> columns, Group group, const ValueOf& value);
// The record numbers from 1.
std::string recordNumber(size_t record);

} // namespace kvt::report
