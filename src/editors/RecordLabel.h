#pragma once
// The label that names the displayed record: the editor's hidden word label, a blank and the
// record's number from 1, or for the areas the letter A, B or C.

#include <cstddef>
#include <string>
#include <string_view>

namespace kvt {

enum class RecordNumbering { Decimal, AreaLetter };

std::string recordLabel(std::string_view word, size_t index, RecordNumbering numbering = RecordNumbering::Decimal);
// "A", "B", "C" for areas 0 to 2 (the hexadecimal digit of 10 + index).
std::string areaLetter(size_t index);

} // namespace kvt
