#pragma once
#include "cli/Context.h"

#include <string>
#include <vector>

namespace kvt::cli {

// `kvt16 sim --link PATH ...`: the words after "sim".
int runSimCommand(const std::vector<std::string>& words, Context& context);

} // namespace kvt::cli
