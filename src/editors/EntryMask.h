#pragma once
// What an entry field accepts: its picture mask, the characters it lets through, how many,
// and how a number is written in it. The window's validators and the tests read the same rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvt {

enum class EntryKind : uint8_t {
    FreeText,  // any character (descriptions)
    DigitText, // "9": digits only, kept as text (access codes, scenario instructions)
    UpperText, // "!": any character, letters forced to upper case (dial strings)
    Decimal,   // "9999": an unsigned decimal number of at most as many digits as the picture
    Hex,       // "KK": an unsigned number as hexadecimal digits, forced to upper case
    TimeOfDay, // "hh:mm"
};

struct EntryMask {
    EntryKind kind = EntryKind::FreeText;
    std::string_view picture;
    uint8_t maxLength = 0; // characters the field holds

    friend bool operator==(const EntryMask&, const EntryMask&) = default;
};

namespace entry {
inline constexpr EntryMask description{EntryKind::FreeText, "", 100};
inline constexpr EntryMask digits(std::string_view picture, uint8_t length)
{
    return {EntryKind::DigitText, picture, length};
}
inline constexpr EntryMask upper(uint8_t length) { return {EntryKind::UpperText, "!", length}; }
inline constexpr EntryMask decimal(std::string_view picture)
{
    return {EntryKind::Decimal, picture, static_cast<uint8_t>(picture.size())};
}
inline constexpr EntryMask hex(std::string_view picture)
{
    return {EntryKind::Hex, picture, static_cast<uint8_t>(picture.size())};
}
inline constexpr EntryMask timeOfDay{EntryKind::TimeOfDay, "hh:mm", 5};
} // namespace entry

// Whether the field lets the character be typed at all.
bool acceptsChar(const EntryMask& mask, char c);
// What the field holds after `typed` was typed into it: refused characters dropped, letters
// forced to upper case where the mask says so, cut to the field's length.
std::string filterTyped(const EntryMask& mask, std::string_view typed);

// A number as the field shows it (decimal, or upper-case hexadecimal for "K" pictures).
std::string formatNumber(const EntryMask& mask, int64_t value);
// The number the field's text stands for; nothing for an empty or malformed text.
std::optional<int64_t> parseNumber(const EntryMask& mask, std::string_view text);

// The entry field's own error display for a value outside its range.
std::string rangeErrorText(int64_t min, int64_t max);
// Leaving a numeric field: nothing when the text is a number within the range, else the error.
std::optional<std::string> checkNumberEntry(const EntryMask& mask, std::string_view text, int64_t min, int64_t max);
// Leaving any entry field: numbers as above, times must be a time of day ("hh:mm"), texts pass.
std::optional<std::string> checkEntry(const EntryMask& mask, std::string_view text, int64_t min, int64_t max);
inline constexpr std::string_view kTimeEntryError = "Time must be between 00:00 and 23:59";

} // namespace kvt
