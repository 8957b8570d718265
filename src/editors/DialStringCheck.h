#pragma once
// The check of a dial string (phone numbers and the dialler prefix) when its field is left.

#include <optional>
#include <string>
#include <string_view>

namespace kvt {

inline constexpr std::string_view kDialStringError = "'0-9' '*' '#' '-' '=' or 'W' Only!";

// Nothing for an empty text or one of "0" to "9", "*", "#", "=", "-" and "W" only (the field
// has already forced letters to upper case); else the message to show.
std::optional<std::string> checkDialString(std::string_view text);

} // namespace kvt
