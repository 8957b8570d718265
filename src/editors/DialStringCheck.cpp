/*
 * Tests a dial string one character at a time: "9W*1" passes, while "9w1" is refused because of
 * its small letter.
 */
#include "editors/DialStringCheck.h"

#include <algorithm>

namespace kvt {

std::optional<std::string> checkDialString(std::string_view text)
{
    auto allowed = [](char c) {
        return (c >= '0' && c <= '9') || std::string_view("*#=-W").find(c) != std::string_view::npos;
    };
    if (std::all_of(text.begin(), text.end(), allowed))
        return std::nullopt;
    return std::string(kDialStringError);
}

} // namespace kvt
