#pragma once
// A text[] value in PostgreSQL's array literal form, for sending a list as one parameter:
// every element quoted, with backslashes and double quotes escaped.

#include <string>
#include <vector>

namespace kvt {

std::string pgTextArray(const std::vector<std::string>& elements);

} // namespace kvt
