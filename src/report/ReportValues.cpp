/*
 * Turns raw record values into the short texts the report prints, each function working from its
 * arguments alone. The larger ones build on the smaller: mask on digits, areaLetters on
 * areaLetter, learntCode on hex.
 */
#include "report/ReportValues.h"

#include "model/PendantRecord.h"
#include "model/RadioRecord.h"

#include <cstdio>

namespace kvt::report {
namespace {

// Radio devices and pendants mark a missing code alike.
constexpr uint8_t kNoCode = RadioRecord::kNoCode;
// hasLearntCode tests both kinds of code against this one value, so the build must stop if the two
// records ever differ.
static_assert(kNoCode == PendantRecord::kNoCode);
constexpr std::string_view kWeekLetters = "SMTWTFS";
constexpr std::string_view kShortModes[] = {"Sgl Hi", "Sgl Lo", "Rpt Hi", "Rpt Lo", "+Siren"};

} // namespace

std::string_view mark(bool set) { return set ? "Y" : "_"; }

std::string digits(uint8_t bits)
{
    std::string text(8, '.');
    // The shift binds before the `&`, so this tests bit k: 0x05 gives "1.3.....".
    for (int k = 0; k < 8; ++k)
        if (bits >> k & 1)
            text[static_cast<size_t>(k)] = static_cast<char>('1' + k);
    return text;
}

std::string mask(uint8_t bits) { return bits == 0 ? "_" : digits(bits); }

std::string areaLetter(size_t area)
{
    return area < kAreaCount ? std::string(1, static_cast<char>('A' + area)) : std::string();
}

std::string areaLetters(const std::array<bool, kAreaCount>& areas)
{
    std::string letters;
    for (size_t a = 0; a < kAreaCount; ++a)
        if (areas[a])
            letters += areaLetter(a);
    return letters;
}

std::string hex(uint32_t value, int width)
{
    char text[16];
    // The width is a minimum: 0xA at width 2 gives "0A", while 0x123 keeps its three digits.
    std::snprintf(text, sizeof text, "%0*X", width, value);
    return text;
}

// The emptiness test must come first, since code[0] may not be read from an empty span.
bool hasLearntCode(std::span<const uint8_t> code) { return !code.empty() && code[0] != kNoCode; }

std::string learntCode(std::span<const uint8_t> code)
{
    if (!hasLearntCode(code))
        return {};
    std::string text;
    for (uint8_t b : code)
        text += hex(b, 2);
    return text;
}

std::string messagePair(uint32_t first, std::string_view none)
{
    if (first == 0)
        return std::string(none);
    return std::to_string(first) + " & " + std::to_string(first + 1);
}

std::string clock(uint32_t seconds)
{
    char text[16];
    // 45000 seconds give "12:30". Odd seconds are dropped, and hours do not wrap: 86400 gives
    // "24:00".
    std::snprintf(text, sizeof text, "%02u:%02u", seconds / 3600, seconds / 60 % 60);
    return text;
}

std::string days(std::span<const uint8_t> sundayToSaturday)
{
    std::string text;
    // Entry 0 is Sunday, so Monday to Friday prints ".MTWTF."; a shorter span gives a shorter
    // text.
    for (size_t d = 0; d < kWeekLetters.size() && d < sundayToSaturday.size(); ++d)
        text += sundayToSaturday[d] ? kWeekLetters[d] : '.';
    return text;
}

std::string_view shortMode(uint8_t mode)
{
    return mode < std::size(kShortModes) ? kShortModes[mode] : std::string_view();
}

} // namespace kvt::report
