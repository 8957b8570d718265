// The reading of console examples: a fault here would let a stale example pass unseen.

#include "ConsoleExample.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

TEST(ConsoleExample, ShownOutputMatchesOnlyWhatItShows)
{
    using Lines = std::vector<std::string>;
    struct Case {
        Lines expected;
        Lines actual;
        bool matches;
    };
    // The rows that must not match matter as much as the others: a matcher that accepted
    // everything would pass all the rest. In "clocks: 1" the s stands where the pattern has its
    // colon, so the wildcard is never reached.
    const Case cases[] = {
        {{"a", "b"}, {"a", "b"}, true},
        {{"a", "b"}, {"a"}, false}, // a line missing
        {{"a"}, {"a", "b"}, false}, // a line too many
        {{}, {}, true},
        {{}, {"a"}, false},                    // shown silent, but it printed
        {{"a", "..."}, {"a", "b", "c"}, true}, // any number of lines
        {{"a", "...", "c"}, {"a", "c"}, true}, // ... none
        {{"a", "...", "c"}, {"a", "b", "d"}, false},
        {{"clock: ..."}, {"clock: 14/12/2026 10:00:00"}, true},
        {{"1\t...\t10:00:00"}, {"1\t14 Dec 2026\t10:00:00"}, true},
        {{"1\t...\t10:00:00"}, {"1\t14 Dec 2026\t10:00:01"}, false},
        {{"clock: ..."}, {"clocks: 1"}, false},
        {{"x..."}, {"x"}, true},
    };
    // EXPECT lets the other rows run after a failure, and the message prints both sides, since the
    // compared values are only true and false.
    for (const Case& c : cases)
        EXPECT_EQ(matchesShownOutput(c.expected, c.actual), c.matches)
            << ::testing::PrintToString(c.expected) << " vs " << ::testing::PrintToString(c.actual);
}

TEST(ConsoleExample, SplitsWordsAsTheShellDoes)
{
    using Words = std::vector<std::string>;
    // Raw strings keep the backslashes as a user would type them. The rows cover repeated blanks,
    // both kinds of quotes, a quote in the middle of a word, escapes inside and outside quotes,
    // and an empty quoted word.
    const std::pair<std::string, Words> cases[] = {
        {"kvt16  db ls", {"kvt16", "db", "ls"}},
        {R"(kvt16 db ls '\Configurations\North')", {"kvt16", "db", "ls", R"(\Configurations\North)"}},
        {R"(site set a.C16 location="Smith & Sons" x)", {"site", "set", "a.C16", "location=Smith & Sons", "x"}},
        {R"(say "a \"b\" \\ c")", {"say", R"(a "b" \ c)"}},
        {R"(Zone_Class\[2\].EntryDelay=30)", {"Zone_Class[2].EntryDelay=30"}},
        {"''", {""}},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(splitShellWords(line), words) << line;
    // A quote left open must throw, as a guessed end would run a different command from the one
    // shown.
    EXPECT_THROW(splitShellWords("a 'b"), std::runtime_error);
}

TEST(ConsoleExample, ReadsOnlyConsoleBlocks)
{
    // Holds a command in another kind of block and one outside any block. Neither may become a
    // step, nor be added to the output of one.
    const std::string page = "Text\n"
                             "```sh\n"
                             "$ not run\n"
                             "```\n"
                             "```console\n"
                             "$ kvt16 sim --link ./panel &\n"
                             "$ kvt16 panel info\n"
                             "type 6\n"
                             "\n"
                             "```\n"
                             "$ outside\n";
    const auto steps = readConsoleSteps(page);
    ASSERT_EQ(steps.size(), 2u);
    // Lines count from 1 over the whole page, fences included: five lines come before the first
    // command.
    EXPECT_EQ(steps[0].line, 6);
    EXPECT_TRUE(steps[0].background);
    EXPECT_EQ(steps[0].words, (std::vector<std::string>{"kvt16", "sim", "--link", "./panel"}));
    EXPECT_FALSE(steps[1].background);
    // The empty line before the closing fence is part of the expected output, so a command that
    // does not print it would not match.
    EXPECT_EQ(steps[1].expected, (std::vector<std::string>{"type 6", ""}));
}

} // namespace
} // namespace kvt::test
