#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kvt {

// The first maxLength characters of a text (UTF-8 sequences are kept whole), as the fixed-length
// text fields of the settings and the login table hold them.
std::string cutToLength(std::string_view text, size_t maxLength);

} // namespace kvt
