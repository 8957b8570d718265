#pragma once
// What became of one attempt to record a transfer. The transfer's own result never depends on it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvt {

struct HistoryOutcome {
    std::optional<int64_t> recordId; // the new record's number when it was kept
    std::string failure;             // why it was not kept
    std::string notice;              // a damaged history file set aside (the record may still be kept)

    bool kept() const { return recordId.has_value(); }
    // The texts to show, each on a line or status line of its own: the notice, then
    // "history not kept: <reason>". None when all went well.
    std::vector<std::string> messages() const;
};

} // namespace kvt
