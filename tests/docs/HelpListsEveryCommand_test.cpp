// `kvt16 --help`, and so the manual page help2man makes from it, names every command with its
// own usage line and what it does.

#include "ChildProgram.h"
#include "DocsPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <regex>

namespace kvt::test {
namespace {

// A line of `text` on which `command` begins a usage, with its arguments after it.
bool hasUsageLine(const std::string& text, const std::string& command)
{
    const std::regex line("(^|\n)[ \t]*" + command + "( [^\n]*)?(\n|$)");
    return std::regex_search(text, line);
}

// The same, with the command's description on the next line, indented as help2man wants it.
bool hasDescribedUsageLine(const std::string& text, const std::string& command)
{
    const std::regex item("(^|\n)  " + command + "( [^\n]*)?\n {20,}[A-Z][^\n]*");
    return std::regex_search(text, item);
}

TEST(Help, ListsEveryCommandWithItsOwnUsageLine)
{
    const auto folder = std::filesystem::temp_directory_path() / ("kvt16-help-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const ProgramResult help = runProgram({"--help"}, folder);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(help.exitCode, 0) << help.err;
    for (const char* command : kEveryCommand)
        EXPECT_TRUE(hasDescribedUsageLine(help.out, command)) << command << "\n" << help.out;
}

TEST(Help, ManualPageNamesEveryCommand)
{
#ifndef KVT16_MAN_PAGE
    GTEST_SKIP() << "help2man is not installed: no manual page";
#else
    std::string page = readText(KVT16_MAN_PAGE);
    ASSERT_FALSE(page.empty()) << KVT16_MAN_PAGE;
    // roff writes a hyphen as \- and may set words in \fB..\fR.
    page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
    page = std::regex_replace(page, std::regex(R"(\\f[BIRP])"), "");
    for (const char* command : kEveryCommand)
        EXPECT_TRUE(hasUsageLine(page, command)) << command;
#endif
}

} // namespace
} // namespace kvt::test
