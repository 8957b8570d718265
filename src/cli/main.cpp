#include "cli/Commands.h"
#include "platform/QtSettingsStore.h"

#include <filesystem>
#include <iostream>

int main(int argc, char* argv[])
{
    std::vector<std::string> words(argv + 1, argv + argc);
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    kvt::cli::Context context{std::cout, std::cerr, ec ? std::filesystem::path() : self.parent_path(),
                              kvt::DefaultLogin::read(kvt::QtSettingsStore())};
    return kvt::cli::runCommandLine(words, context);
}
