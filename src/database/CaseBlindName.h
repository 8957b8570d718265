#pragma once
// Folder and entry names are found and ordered without regard to letter case: A-Z and a-z
// count as equal, every other byte compares by its value after folding to upper case.

#include <string_view>

namespace kvt {

// Negative, zero or positive as a sorts before, equal to or after b.
int compareCaseBlind(std::string_view a, std::string_view b);

inline bool equalCaseBlind(std::string_view a, std::string_view b) { return compareCaseBlind(a, b) == 0; }

} // namespace kvt
