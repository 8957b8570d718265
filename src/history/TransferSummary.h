#pragma once
// The sentence the main window keeps showing after a transfer completed, until the next command:
// what was read or written and, where it is known, how many fields that changed.

#include "history/TransferKind.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kvt {

// The window's texts, from its language file. `manyChanges` holds "%1" where the count goes.
struct TransferSummaryTexts {
    std::string read = "Read FROM the panel";
    std::string write = "Written TO the panel";
    std::string update = "Security code sent to the panel";
    std::string clock = "Panel clock set";
    std::string events = "Events obtained from the panel";
    std::string noChange = "no field changed";
    std::string oneChange = "1 field changed";
    std::string manyChanges = "%1 fields changed";
};

// "Read FROM the panel: 3 fields changed"; without a count only what was done. A count is
// given only for reads and writes, which are all that change fields.
std::string transferSummary(TransferKind kind, std::optional<size_t> changedFields, const TransferSummaryTexts& texts);

} // namespace kvt
