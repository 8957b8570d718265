#pragma once
#include "cli/Context.h"

#include <string>
#include <vector>

namespace kvt::cli {

// Each takes the words after its group name ("site", "image", "events") and returns the exit status.
int runSiteCommand(const std::vector<std::string>& words, Context& context);
int runImageCommand(const std::vector<std::string>& words, Context& context);
int runEventsCommand(const std::vector<std::string>& words, Context& context);
int runReportCommand(const std::vector<std::string>& words, Context& context);
int runHistoryCommand(const std::vector<std::string>& words, Context& context);
int runDoctorCommand(const std::vector<std::string>& words, Context& context);

// The whole command line, without the program name.
int runCommandLine(const std::vector<std::string>& words, Context& context);

} // namespace kvt::cli
