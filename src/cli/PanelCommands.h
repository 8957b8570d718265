#pragma once
#include "cli/Context.h"

#include <string>
#include <vector>

namespace kvt::cli {

// `kvt16 panel info|read|write|events|clear-events|clock|monitor ...`: the words after "panel".
int runPanelCommand(const std::vector<std::string>& words, Context& context);

} // namespace kvt::cli
