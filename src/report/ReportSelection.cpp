/*
 * Turns the typed section list into a selection word. Each piece between commas is trimmed,
 * matched first as a number and then as a name, and its bit is added to the word. The first piece
 * that matches neither throws, so a partial selection is not returned.
 */
#include "report/ReportSelection.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace kvt {
namespace {

std::string_view trimmed(std::string_view word)
{
    // The cast matters for bytes above 127: where char is signed they are negative, which
    // std::isspace does not accept.
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.front())))
        word.remove_prefix(1);
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back())))
        word.remove_suffix(1);
    return word;
}

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<ReportSection> sectionNamed(std::string_view word)
{
    unsigned number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Only a word that is a number to its last character counts as one: "7" is section 7, while
    // "7a" goes on to the name lookup.
    if (error == std::errc() && end == word.data() + word.size()) {
        if (number >= 1 && number <= kReportSectionCount)
            return static_cast<ReportSection>(number);
        return std::nullopt;
    }
    for (const ReportSectionInfo& info : kReportSections)
        if (sameLetters(word, info.selectionItem))
            return info.section;
    return std::nullopt;
}

} // namespace

uint32_t parseSectionList(std::string_view list)
{
    uint32_t selection = 0;
    while (true) {
        const size_t comma = list.find(',');
        // Without a comma, substr takes the whole rest. A trailing comma, as in "2,", leaves an
        // empty last word, which is refused.
        const std::string_view word = trimmed(list.substr(0, comma));
        const auto section = sectionNamed(word);
        if (!section)
            throw std::invalid_argument("no report section \"" + std::string(word) +
                                        "\": give numbers 1 to 13 or section names, separated by commas");
        // Repeats change nothing: "2,Users" sets bit 1 twice and gives 2.
        selection |= selectionBit(*section);
        if (comma == std::string_view::npos)
            return selection;
        list.remove_prefix(comma + 1);
    }
}

} // namespace kvt
