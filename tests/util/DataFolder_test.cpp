/*
 * Checks how the data folder is chosen and how its option is read from the command words. The
 * choice is a table of cases, each giving the four sources in order of rank: option, environment,
 * XDG folder, home. The option tests work on a word list that is changed in place.
 */
#include "util/DataFolder.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

struct DataFolderCase {
    const char* name;
    DataFolderSources sources;
    std::filesystem::path expected;
};

class DataFolderChoice : public ::testing::TestWithParam<DataFolderCase> {};

TEST_P(DataFolderChoice, FollowsTheOrderOfSources)
{
    EXPECT_EQ(chooseDataFolder(GetParam().sources), GetParam().expected);
}

// An empty option counts as absent, and a relative XDG path is skipped in favour of the home
// folder. With no source at all the result is the current folder. The names become part of the
// test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderChoice,
    ::testing::Values(DataFolderCase{"OptionFirst", {"/opt/d", "/env/d", "/xdg", "/home/t"}, "/opt/d"},
                      DataFolderCase{"EnvironmentNext", {std::nullopt, "/env/d", "/xdg", "/home/t"}, "/env/d"},
                      DataFolderCase{"EmptyOptionIgnored", {"", "/env/d", std::nullopt, "/home/t"}, "/env/d"},
                      DataFolderCase{"XdgDataHome", {std::nullopt, std::nullopt, "/xdg", "/home/t"}, "/xdg/kvt16i"},
                      DataFolderCase{"RelativeXdgIgnored",
                                     {std::nullopt, std::nullopt, "rel", "/home/t"},
                                     "/home/t/.local/share/kvt16i"},
                      DataFolderCase{"HomeDefault",
                                     {std::nullopt, std::nullopt, std::nullopt, "/home/t"},
                                     "/home/t/.local/share/kvt16i"},
                      DataFolderCase{"NothingAtAll", {}, "."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderOption, IsTakenOutOfTheWordsWhereverItStands)
{
    // With the option given twice the last folder wins, and both pairs leave the list.
    std::vector<std::string> words{"site", "--data", "/a", "show", "x.C16", "--data", "/b"};
    EXPECT_EQ(takeDataFolderOption(words), "/b");
    EXPECT_EQ(words, (std::vector<std::string>{"site", "show", "x.C16"}));
}

TEST(DataFolderOption, WithoutItsFolderIsRefused)
{
    std::vector<std::string> words{"db", "ls", "--data"};
    EXPECT_THROW(takeDataFolderOption(words), std::invalid_argument);
}

} // namespace
} // namespace kvt
