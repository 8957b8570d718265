#pragma once
#include <string_view>

namespace kvt {

// The text without leading and trailing blanks, a blank being any byte up to and including the
// space (control characters too), as the entry fields trim what is typed.
constexpr std::string_view trimBlanks(std::string_view text)
{
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace kvt
