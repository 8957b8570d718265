#pragma once

#include <string_view>

namespace setupaid {

// Whether a file name matches a wildcard pattern as Windows matches them: '*' stands for any
// run of characters, '?' for one character, letter case does not count, and a pattern that
// ends in ".*" also matches names without an extension ("ELL*.*" matches "ELL").
bool matchesFileNamePattern(std::string_view pattern, std::string_view name);

}  // namespace setupaid
