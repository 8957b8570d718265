/*
 * Formats dates and times through one snprintf helper, without requiring that the values form a
 * real date or time.
 */
#include "events/EventDateTimeText.h"

#include <array>
#include <cstdio>

namespace kvt {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

template <typename... Args>
std::string printed(const char* format, Args... args)
{
    std::array<char, 32> text{};
    // The result must fit in 31 characters plus the terminator, because snprintf returns the
    // length it wanted, not the length it wrote.
    const int n = std::snprintf(text.data(), text.size(), format, args...);
    return std::string(text.data(), n > 0 ? static_cast<size_t>(n) : 0);
}

} // namespace

std::string_view monthAbbreviation(int month)
{
    // Checked before the subtraction, since month 0 would otherwise turn into a huge index.
    if (month < 1 || month > 12)
        return "???";
    return kMonths[static_cast<size_t>(month - 1)];
}

std::string formatEventDate(const EventDate& date)
{
    return printed("%02d ", date.day) + std::string(monthAbbreviation(date.month)) + printed(" %04d", date.year);
}

std::string formatEventIsoDate(const EventDate& date)
{
    return printed("%04d-%02d-%02d", date.year, date.month, date.day);
}

std::string formatEventTime(uint32_t secondsSinceMidnight)
{
    // 68426 gives 19, 0 and 26; hours are not reduced modulo 24, so 90000 gives 25:00:00.
    const uint32_t hours = secondsSinceMidnight / 3600;
    const uint32_t minutes = secondsSinceMidnight / 60 % 60;
    const uint32_t seconds = secondsSinceMidnight % 60;
    return printed("%02u:%02u:%02u", hours, minutes, seconds);
}

} // namespace kvt
