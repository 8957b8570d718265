#pragma once
// Texts that a language file may replace hold "%1" where a value goes ("%1 fields changed").

#include <string>
#include <string_view>

namespace kvt {

// The text with its first "%1" replaced by `value`. A translation that lost the placeholder
// still says the value, in front.
inline std::string fillPlaceholder(std::string text, std::string_view value)
{
    if (const size_t at = text.find("%1"); at != std::string::npos)
        return text.replace(at, 2, value);
    return std::string(value) + " " + text;
}

} // namespace kvt
