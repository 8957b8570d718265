#pragma once
#include "cli/Context.h"

#include <string>
#include <vector>

namespace kvt::cli {

// `kvt16 db ls|get|put|rm|mkdir ...`: takes the words after "db"; returns the exit status.
int runDbCommand(const std::vector<std::string>& words, Context& context);

} // namespace kvt::cli
