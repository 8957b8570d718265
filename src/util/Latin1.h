#pragma once
// The panel's texts and our files hold one byte per character in the Western code page
// (Latin-1 for the characters a technician types); terminals and JSON speak UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace kvt {

std::string latin1ToUtf8(std::string_view latin1);
// Nothing when the text holds a character beyond U+00FF or is not valid UTF-8.
std::optional<std::string> utf8ToLatin1(std::string_view utf8);

} // namespace kvt
