#pragma once
// Runs the built kvt16 program as a script would, and collects what it printed.

#include <filesystem>
#include <string>
#include <vector>

namespace kvt::test {

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CommandResult runKvt16(const std::vector<std::string>& args, const std::filesystem::path& workFolder);

} // namespace kvt::test
