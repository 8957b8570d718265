#pragma once
// Language files are UTF-8; older ones were written in the Western Windows code page. A file that
// is not valid UTF-8 is taken as Windows-1252, so its accented letters survive.

#include <string>
#include <string_view>

namespace kvt {

bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
// The file's bytes as UTF-8 text, without a leading byte-order mark.
std::string languageFileText(std::string_view bytes);

} // namespace kvt
