/*
 * Turns a Markdown page into commands with their expected output, and compares such output with
 * what a command really printed. Reading goes line by line: fences decide whether a line counts, a
 * command line is cut into words and starts a new step, and other lines are added to the latest
 * step. Comparing is a separate backtracking search, done once over lines and, within a pair of
 * lines, over characters. No state is kept between calls, and input that can't be read throws
 * std::runtime_error.
 */
#include "ConsoleExample.h"

#include <sstream>
#include <stdexcept>

namespace kvt::test {
namespace {

// lineMatches() compares and skips exactly three characters for this, so its length is fixed there
// too.
constexpr const char* kWildcard = "...";

// A final newline adds no empty last line, but empty lines in between are kept, which keeps the
// line numbers right.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// True for an opening fence with any language as well as for a closing one. An indented fence does
// not count.
bool isFence(const std::string& line) { return line.rfind("```", 0) == 0; }

// `...` inside a line matches any run of characters, the rest literally.
bool lineMatches(const std::string& pattern, size_t p, const std::string& text, size_t t)
{
    if (p == pattern.size())
        return t == text.size();
    if (pattern.compare(p, 3, kWildcard) == 0) {
        // Tries the shortest run first and includes the end of the text, so the wildcard may match
        // nothing: "x..." matches "x" with skip at 1, the text's size.
        for (size_t skip = t; skip <= text.size(); ++skip)
            if (lineMatches(pattern, p + 3, text, skip))
                return true;
        return false;
    }
    return t < text.size() && pattern[p] == text[t] && lineMatches(pattern, p + 1, text, t + 1);
}

bool linesMatch(const std::vector<std::string>& expected, size_t e, const std::vector<std::string>& actual, size_t a)
{
    if (e == expected.size())
        return a == actual.size();
    // Only a line that is exactly the wildcard stands for several lines or none. With anything
    // else on it, the line must match one actual line.
    if (expected[e] == kWildcard) {
        for (size_t skip = a; skip <= actual.size(); ++skip)
            if (linesMatch(expected, e + 1, actual, skip))
                return true;
        return false;
    }
    return a < actual.size() && lineMatches(expected[e], 0, actual[a], 0) && linesMatch(expected, e + 1, actual, a + 1);
}

} // namespace

std::vector<ConsoleStep> readConsoleSteps(const std::string& markdown)
{
    std::vector<ConsoleStep> steps;
    bool inConsole = false;
    bool inOtherBlock = false;
    int number = 0;
    for (const std::string& line : linesOf(markdown)) {
        ++number;
        if (isFence(line)) {
            // Any fence closes an open block. Other blocks are tracked as well, since otherwise
            // their closing fence would be taken for an opening one.
            if (inConsole || inOtherBlock) {
                inConsole = inOtherBlock = false;
            } else {
                inConsole = line == "```console";
                inOtherBlock = !inConsole;
            }
            continue;
        }
        if (!inConsole)
            continue;
        if (line.rfind("$ ", 0) == 0) {
            ConsoleStep step;
            step.line = number;
            step.words = splitShellWords(line.substr(2));
            // The & must be a word of its own, and it is removed so that the program does not get
            // it as an argument.
            if (!step.words.empty() && step.words.back() == "&") {
                step.background = true;
                step.words.pop_back();
            }
            steps.push_back(std::move(step));
        } else if (steps.empty()) {
            throw std::runtime_error("line " + std::to_string(number) + ": output before any command");
        } else {
            steps.back().expected.push_back(line);
        }
    }
    return steps;
}

std::vector<std::string> splitShellWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so that '' still yields an empty word.
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\'') {
            const size_t end = line.find('\'', i + 1);
            if (end == std::string::npos)
                throw std::runtime_error("unclosed ' in: " + line);
            word += line.substr(i + 1, end - i - 1);
            // The loop's own increment then steps over the closing quote. The word goes on after
            // it, so location="Smith & Sons" stays one word.
            i = end;
        } else if (c == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // Inside double quotes a backslash escapes only a quote, a backslash or a dollar
                // sign. Before any other character it stays in the word.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    std::string("\"\\$").find(line[i + 1]) != std::string::npos)
                    ++i;
                word += line[i];
            }
            if (i == line.size())
                throw std::runtime_error("unclosed \" in: " + line);
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

bool matchesShownOutput(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    return linesMatch(expected, 0, actual, 0);
}

} // namespace kvt::test
