#pragma once
// What a viewer of the history does with records: load the configuration one kept, compare two.

#include "history/HistoryDatabase.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

// The record's configuration into `site` and `panel`, exactly as loading its file would.
// HistoryError when there is no such record, it kept no configuration, or the bytes do not read;
// `site` and `panel` then stay as they were.
void loadRecordedConfiguration(const HistoryDatabase& history, int64_t id, SiteDetails& site, PanelDefinition& panel);

// The fields that differ from record `from` to record `to`, in the `site diff` form (UTF-8),
// check values left out as in the recorded changes. HistoryError as above.
std::vector<std::string> recordedDifferences(const HistoryDatabase& history, int64_t from, int64_t to);

} // namespace kvt
