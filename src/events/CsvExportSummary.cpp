/*
 * Words the result of an export by choosing one of two templates and replacing its numbered marks.
 */
#include "events/CsvExportSummary.h"

namespace kvt {
namespace {

// A short list or an empty item falls back to the built-in text; at() throws for an index the
// built-in list lacks too.
std::string textOr(const std::vector<std::string>& texts, size_t index)
{
    if (index < texts.size() && !texts[index].empty())
        return texts[index];
    return builtInCsvExportTexts().at(index);
}

// Each "%n" once, left to right, so that a value holding "%2" is not replaced again.
std::string filledIn(const std::string& text, const std::vector<std::string>& values)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t n = static_cast<size_t>(next - '1');
        // '1' gives n = 0. The lower bound is needed because a smaller character would wrap to a
        // huge n. With two values "%3" fails the test and is copied as it stands.
        if (text[i] == '%' && next >= '1' && n < values.size()) {
            out += values[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::vector<std::string> builtInCsvExportTexts()
{
    return {"%1 events written to %2.",
            "%1 of %2 events written to %3: a filter applies, so only the events shown are written."};
}

std::string csvExportSummary(size_t written, size_t total, const std::string& file,
                             const std::vector<std::string>& texts)
{
    // The two templates number their marks differently: the file is %2 here and %3 below.
    if (written == total)
        return filledIn(textOr(texts, 0), {std::to_string(written), file});
    return filledIn(textOr(texts, 1), {std::to_string(written), std::to_string(total), file});
}

} // namespace kvt
