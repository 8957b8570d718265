#pragma once
#include <optional>
#include <string>

namespace kvt::cli {

// Asks for a password on the terminal without echoing it. Nothing when standard input is not a
// terminal (or the read fails).
std::optional<std::string> askPasswordOnTerminal(const std::string& prompt);

} // namespace kvt::cli
