// The customer-database commands through the kvt16 program, as scripts use them.

#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// The folder carries the running test's name, so tests of this suite do not share files, and
// KVT16_PASSWORD is unset before and after each of them so that no login leaks in from outside or
// out to the next.
class DbEndToEnd : public ::testing::Test {
protected:
    DbEndToEnd()
    {
        folder = fs::temp_directory_path() /
                 ("kvt16-dbe2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A kvt16i.cf left by an interrupted run would be opened instead of created, so the folder
        // must start empty.
        fs::remove_all(folder);
        fs::create_directories(folder);
        ::unsetenv("KVT16_PASSWORD");
    }
    ~DbEndToEnd() override
    {
        ::unsetenv("KVT16_PASSWORD");
        fs::remove_all(folder);
    }

    ProgramResult run(const std::vector<std::string>& args) { return runProgram(args, folder); }

    fs::path folder;
};

TEST_F(DbEndToEnd, TheDefaultDatabaseIsCreatedInTheWorkingFolder)
{
    const ProgramResult listed = run({"db", "ls"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    // The closing blank pins the number: an entry of 3480 would not match.
    EXPECT_NE(listed.out.find("F preferences 348 "), std::string::npos) << listed.out;
    EXPECT_TRUE(fs::exists(folder / "kvt16i.cf"));
}

TEST_F(DbEndToEnd, AnEntryGoesInAndComesOutWithTheDefaultLogin)
{
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // child process reads them.
    std::ofstream(folder / "site.bin", std::ios::binary) << "configuration bytes";
    ::setenv("KVT16_PASSWORD", "dusk", 1);
    const ProgramResult put = run({"db", "put", "\\Configurations\\Smith", "site.bin", "--login", "VIZUZ"});
    ASSERT_EQ(put.exitCode, 0) << put.err;
    ASSERT_EQ(run({"db", "get", "\\Configurations\\Smith", "--out", "back.bin"}).exitCode, 0);
    std::ifstream in(folder / "back.bin", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "configuration bytes");
    // Login, password and file are those of the first put; what differs is that the entry now
    // exists, and that alone must give exit code 1.
    EXPECT_EQ(run({"db", "put", "\\Configurations\\Smith", "site.bin", "--login", "VIZUZ"}).exitCode, 1);
}

TEST_F(DbEndToEnd, WithoutAPasswordOrATerminalTheCommandIsRefused)
{
    const ProgramResult refused = run({"db", "mkdir", "\\Configurations\\X", "--login", "VIZUZ"});
    EXPECT_EQ(refused.exitCode, 1);
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test.
    EXPECT_EQ(refused.err.rfind("kvt16: ", 0), 0u) << refused.err;
    EXPECT_NE(refused.err.find("KVT16_PASSWORD"), std::string::npos) << refused.err;
}

TEST_F(DbEndToEnd, ADamagedDatabaseIsKeptAsideAndReported)
{
    std::ofstream(folder / "kvt16i.cf", std::ios::binary) << "not a database";
    const ProgramResult listed = run({"db", "ls"});
    // The damage is told on stderr while the command still succeeds and lists on stdout.
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.err.find("kept as"), std::string::npos) << listed.err;
    bool kept = false;
    // The name's ending after the prefix is not known here, so the folder is searched.
    for (const auto& entry : fs::directory_iterator(folder))
        kept = kept || entry.path().filename().string().rfind("kvt16i.cf.damaged-", 0) == 0;
    EXPECT_TRUE(kept);
    EXPECT_NE(listed.out.find("F default"), std::string::npos);
}

} // namespace
} // namespace kvt::test
