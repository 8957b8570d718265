/*
 * Applies a field's mask in two stages: filterTyped works while text is being entered, checkEntry
 * when the field is left. Numbers pass between text and int64_t through formatNumber and
 * parseNumber, which pick the base from the same mask, so what one writes for a non-negative value
 * the other reads back. No state is kept between calls; each result depends on the arguments
 * alone.
 */
#include "editors/EntryMask.h"

#include "editors/TimeOfDay.h"

#include <cctype>
#include <charconv>

namespace kvt {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The cast to unsigned char matters: std::isxdigit and std::toupper are undefined for negative
// values, which a plain char above 127 can have.
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool forcesUpper(EntryKind kind) { return kind == EntryKind::UpperText || kind == EntryKind::Hex; }

} // namespace

bool acceptsChar(const EntryMask& mask, char c)
{
    switch (mask.kind) {
    case EntryKind::FreeText:
    case EntryKind::UpperText: return true;
    case EntryKind::DigitText:
    case EntryKind::Decimal: return isDigit(c);
    case EntryKind::Hex: return isHexDigit(c);
    case EntryKind::TimeOfDay: return isDigit(c) || c == ':';
    }
    return false;
}

std::string filterTyped(const EntryMask& mask, std::string_view typed)
{
    std::string held;
    for (char c : typed) {
        // The limit counts kept characters, not typed ones: with a Decimal mask of length 4,
        // "1a2345" gives "1234", as the refused "a" uses up no room.
        if (held.size() >= mask.maxLength)
            break;
        if (acceptsChar(mask, c))
            held += forcesUpper(mask.kind) ? upper(c) : c;
    }
    return held;
}

std::string formatNumber(const EntryMask& mask, int64_t value)
{
    // Large enough for any int64_t: at most 20 characters in decimal, sign included, and fewer in
    // hexadecimal.
    char buffer[24];
    const int base = mask.kind == EntryKind::Hex ? 16 : 10;
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, base);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // std::to_chars writes hexadecimal digits in lower case; decimal digits pass through upper
    // unchanged.
    for (char& c : text)
        c = upper(c);
    return text;
}

std::optional<int64_t> parseNumber(const EntryMask& mask, std::string_view text)
{
    const int base = mask.kind == EntryKind::Hex ? 16 : 10;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // std::from_chars stops quietly at the first character it can't use, so the end test is what
    // refuses "12x". It does accept a minus sign, hence the separate test for negative values.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::string rangeErrorText(int64_t min, int64_t max)
{
    return "Value must be between " + std::to_string(min) + " and " + std::to_string(max);
}

std::optional<std::string> checkNumberEntry(const EntryMask& mask, std::string_view text, int64_t min, int64_t max)
{
    // An emptied numeric field counts as 0, as the panel's fields do.
    auto value = text.empty() ? std::optional<int64_t>(0) : parseNumber(mask, text);
    // The 0 of an emptied field must pass the range as well: with a minimum of 1, leaving the
    // field empty gives the error.
    if (!value || *value < min || *value > max)
        return rangeErrorText(min, max);
    return std::nullopt;
}

std::optional<std::string> checkEntry(const EntryMask& mask, std::string_view text, int64_t min, int64_t max)
{
    switch (mask.kind) {
    case EntryKind::Decimal:
    case EntryKind::Hex: return checkNumberEntry(mask, text, min, max);
    case EntryKind::TimeOfDay:
        if (!parseTimeOfDay(text))
            return std::string(kTimeEntryError);
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace kvt
