/*
 * Orders names byte by byte after folding a-z to upper case; if one name begins the other, the
 * shorter sorts first.
 */
#include "database/CaseBlindName.h"

#include <algorithm>

namespace kvt {
namespace {

unsigned char foldToUpper(char c)
{
    // Without the unsigned step, bytes above 127 would sort before the letters wherever char is
    // signed.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

} // namespace

int compareCaseBlind(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = foldToUpper(a[i]) - foldToUpper(b[i]);
        if (difference != 0)
            return difference;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace kvt
