// The command-line reference's examples, run as shown: each ```console block of docs/kvt16.md in
// one fresh folder (also the data folder), with the simulated panel where the page starts one.

#include "ChildProgram.h"
#include "ConsoleExample.h"
#include "DocsPaths.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <map>
#include <memory>

namespace kvt::test {
namespace {

// The serial port locks a device by its base name, so this run's link gets a name of its own.
constexpr const char* kShownLink = "./panel";

std::vector<std::string> outputLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // CSV rows end in CR LF; a page cannot show the CR.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

class SessionOfThePage {
public:
    explicit SessionOfThePage(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~SessionOfThePage()
    {
        sim_.reset();
        for (const auto& [name, value] : exported_)
            ::unsetenv(name.c_str());
    }

    // What the step shows, or a reason why the page shows something this session cannot run.
    std::vector<std::string> run(const ConsoleStep& step)
    {
        std::vector<std::string> words = step.words;
        for (auto& w : words)
            if (w == kShownLink)
                w = "./" + link_;
        if (words.empty())
            return {"(empty command)"};
        if (words[0] == "export" && words.size() == 2)
            return exportVariable(words[1]);
        if (words == std::vector<std::string>{"echo", "$?"})
            return {std::to_string(lastExit_)};
        if (words == std::vector<std::string>{"kill", "%1"} && sim_) {
            lastExit_ = sim_->stop(SIGTERM);
            sim_.reset();
            return {};
        }
        if (words[0] != "kvt16")
            return {"(not a kvt16 command: " + words[0] + ")"};
        words.erase(words.begin());
        if (step.background)
            return startSim(words);
        const ProgramResult result = runProgram(words, folder_, std::chrono::seconds(120));
        lastExit_ = result.exitCode;
        // The page shows standard output, and a failed command's message on standard error; the
        // link by the name the page gives it.
        std::vector<std::string> lines = outputLines(result.out + (result.exitCode != 0 ? result.err : ""));
        const std::string used = "./" + link_;
        for (std::string& line : lines)
            for (size_t at = line.find(used); at != std::string::npos; at = line.find(used, at + 1))
                line.replace(at, used.size(), kShownLink);
        return lines;
    }

private:
    std::vector<std::string> exportVariable(const std::string& assignment)
    {
        const size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            return {"(export without a value)"};
        const std::string name = assignment.substr(0, equals);
        std::string value = assignment.substr(equals + 1);
        if (value.rfind("$PWD", 0) == 0)
            value = folder_.string() + value.substr(4);
        ::setenv(name.c_str(), value.c_str(), 1);
        exported_[name] = value;
        return {};
    }

    std::vector<std::string> startSim(const std::vector<std::string>& words)
    {
        if (words.size() < 3 || words[0] != "sim" || words[1] != "--link")
            return {"(only kvt16 sim --link runs in the background)"};
        sim_ = std::make_unique<SimulatedPanelProcess>(folder_, link_,
                                                       std::vector<std::string>(words.begin() + 3, words.end()));
        if (!sim_->ready())
            return {"(the simulated panel did not start: " + readText(folder_ / ".sim-stderr") + ")"};
        return {};
    }

    std::filesystem::path folder_;
    const std::string link_ = "panel" + std::to_string(::getpid());
    std::unique_ptr<SimulatedPanelProcess> sim_;
    std::map<std::string, std::string> exported_;
    int lastExit_ = 0;
};

std::string shown(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

TEST(CommandReference, EveryExampleShowsWhatTheCommandPrints)
{
    const std::string page = readText(sourceDir() / "docs" / "kvt16.md");
    const std::vector<ConsoleStep> steps = readConsoleSteps(page);
    ASSERT_FALSE(steps.empty());

    const auto folder = std::filesystem::temp_directory_path() / ("kvt16-docs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        SessionOfThePage session(folder);
        for (const ConsoleStep& step : steps) {
            const std::vector<std::string> actual = session.run(step);
            EXPECT_TRUE(matchesShownOutput(step.expected, actual))
                << "docs/kvt16.md line " << step.line << "\n--- shown:\n"
                << shown(step.expected) << "--- printed:\n"
                << shown(actual);
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(CommandReference, DescribesEveryCommand)
{
    const std::string page = readText(sourceDir() / "docs" / "kvt16.md");
    for (const char* command : kEveryCommand)
        EXPECT_NE(page.find(std::string("`") + command), std::string::npos) << command;
}

} // namespace
} // namespace kvt::test
