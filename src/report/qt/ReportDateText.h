#pragma once
#include <string>

namespace kvt {

// Today's date in this computer's long date format, for the report's footers: in the Western code
// page the report's texts use, or as yyyy-mm-dd when the locale's month names need other letters.
std::string reportDateText();

} // namespace kvt
