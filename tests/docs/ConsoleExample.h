#pragma once
// The ```console blocks of a Markdown page, read as a terminal session: each `$ ` line a command,
// the lines after it what the command shows.

#include <string>
#include <vector>

namespace kvt::test {

struct ConsoleStep {
    int line = 0;                      // of the `$ ` line in the page, for messages
    std::vector<std::string> words;    // the command split as a shell splits it, quotes removed
    bool background = false;           // ended in `&`
    std::vector<std::string> expected; // the lines shown after it
};

// Every step of every console block, in page order.
std::vector<ConsoleStep> readConsoleSteps(const std::string& markdown);

// Splits a command line as the shell does for plain words: blanks separate, '...' and "..." quote,
// a backslash outside single quotes takes the next character as it is.
std::vector<std::string> splitShellWords(const std::string& line);

// Whether `actual` is what `expected` shows. An expected line that is just `...` stands for any
// number of lines; `...` inside a line stands for any text on that line.
bool matchesShownOutput(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

} // namespace kvt::test
