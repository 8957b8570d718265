#pragma once
// `kvt16 --help`: every command with its own usage line and what it does, group by group, laid
// out so that help2man turns each command into an item of the manual page.

#include <string>

namespace kvt::cli {

std::string commandLineHelp();

} // namespace kvt::cli
