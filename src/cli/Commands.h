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
int runCompanyCommand(const std::vector<std::string>& words, Context& context);
int runSyncCommand(const std::vector<std::string>& words, Context& context);
// `site reserve`, `site release`, `site reservations`: `command` is the word after "site".
int runReservationCommand(const std::string& command, const std::vector<std::string>& words, Context& context);
bool isReservationCommand(const std::string& command);
int runDoctorCommand(const std::vector<std::string>& words, Context& context);

// The whole command line, without the program name.
int runCommandLine(const std::vector<std::string>& words, Context& context);

} // namespace kvt::cli
