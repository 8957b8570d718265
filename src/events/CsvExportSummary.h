#pragma once
// What the event viewer says after writing a CSV file: how many events went, and, when the
// filter holds some back, that it does.

#include <cstddef>
#include <string>
#include <vector>

namespace kvt {

// Its texts, built in; "%1", "%2", "%3" stand for the numbers and the file's name.
//   0: every event written: "%1 events written to %2."
//   1: a filter applies: "%1 of %2 events written to %3: a filter applies, so only the events shown are written."
std::vector<std::string> builtInCsvExportTexts();

// `texts` as above (an item missing or empty takes the built-in one).
std::string csvExportSummary(size_t written, size_t total, const std::string& file,
                             const std::vector<std::string>& texts);

} // namespace kvt
