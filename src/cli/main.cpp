#include "cli/Commands.h"

#include <filesystem>
#include <iostream>

int main(int argc, char* argv[])
{
    std::vector<std::string> words(argv + 1, argv + argc);
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    kvt::cli::Context context{std::cout, std::cerr, ec ? std::filesystem::path() : self.parent_path()};
    return kvt::cli::runCommandLine(words, context);
}
