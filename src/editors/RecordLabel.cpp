/*
 * Builds the text that names a record from a word and its zero-based index.
 */
#include "editors/RecordLabel.h"

namespace kvt {

std::string areaLetter(size_t index)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    // Index 2 picks digit 12, "C"; from index 6 the modulo wraps to "0".
    return std::string(1, kHexDigits[(10 + index) % 16]);
}

std::string recordLabel(std::string_view word, size_t index, RecordNumbering numbering)
{
    std::string number = numbering == RecordNumbering::AreaLetter ? areaLetter(index) : std::to_string(index + 1);
    return std::string(word) + " " + number;
}

} // namespace kvt
