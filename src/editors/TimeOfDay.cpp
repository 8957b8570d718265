/*
 * Converts between seconds since midnight and "hh:mm" text, refusing malformed text with an empty
 * optional and keeping seconds that the text cannot show.
 */
#include "editors/TimeOfDay.h"

#include <charconv>

namespace kvt {
namespace {

std::optional<int> twoDigits(std::string_view text, int max)
{
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` with the text's end refuses trailing characters: "7x" parses as 7 but stops
    // early. A single digit passes.
    if (text.empty() || text.size() > 2 || ec != std::errc() || end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

std::string padded(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

} // namespace

std::string formatTimeOfDay(int64_t seconds)
{
    // Wraps a value of a day or more: 90000 becomes 3600 and shows as "01:00".
    seconds %= kSecondsPerDay;
    return padded(seconds / 3600) + ":" + padded(seconds % 3600 / 60);
}

std::optional<int64_t> parseTimeOfDay(std::string_view text)
{
    size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    auto hours = twoDigits(text.substr(0, colon), 23);
    auto minutes = twoDigits(text.substr(colon + 1), 59);
    if (!hours || !minutes)
        return std::nullopt;
    return int64_t{*hours} * 3600 + int64_t{*minutes} * 60;
}

int64_t storedTimeOfDay(int64_t shownSeconds, int64_t storedSeconds)
{
    // Stored 61199 (16:59:59) is cut to 61140; if 16:59 is still shown, 61199 is kept.
    return shownSeconds == storedSeconds / 60 * 60 ? storedSeconds : shownSeconds;
}

} // namespace kvt
