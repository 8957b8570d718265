#pragma once
// The modem's answers, recognised against the strings of the modem-information record.

#include "link/ModemInfo.h"

#include <string_view>

namespace kvt {

enum class ModemResponse {
    None, // a line that is none of the answers (an echo, a blank, noise)
    Ok,
    Connect,
    Busy,
    Voice,
    NoCarrier,
    NoDialTone,
    Error,
    Ring,
};

// A line matches an answer when it is the answer's string, or begins with it followed by a
// character that is not a letter or digit ("CONNECT 300"); letters match regardless of case.
// When several answers match, the longest string wins. An empty answer string never matches.
ModemResponse matchModemResponse(std::string_view line, const ModemInfo& info);

// The answer's text as the record holds it (for progress messages).
std::string_view responseText(ModemResponse response, const ModemInfo& info);

} // namespace kvt
