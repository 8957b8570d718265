// The first login of a new database is a setting of the computer, not a built-in password.
#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// The configured login must be accepted and the one the other tests use must be refused, both
// against the same new database.
TEST(DefaultLoginSetting, ANewDatabaseStartsWithTheConfiguredLogin)
{
    const fs::path folder = fs::temp_directory_path() / "kvt16-cli-default-login";
    fs::remove_all(folder);
    fs::create_directories(folder / "config" / "Security");
    // The settings must be written before the first command, because that run creates the database
    // in the folder.
    std::ofstream(folder / "config" / "Security" / "kvt16i.conf")
        << "[Logins]\nDefaultName=BOSS\nDefaultPassword=Secret\n";
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);

    ::setenv("KVT16_PASSWORD", "secret", 1);
    // Name and password differ in letter case from the settings and still match.
    auto boss = runProgram({"site", "new", "a.C16", "--login", "boss"}, folder);
    EXPECT_EQ(boss.exitCode, 0) << boss.err;
    ::setenv("KVT16_PASSWORD", "DUSK", 1);
    // This run meets the database the first command made, whose login came from the settings.
    auto documented = runProgram({"site", "new", "b.C16", "--login", "VIZUZ"}, folder);
    EXPECT_EQ(documented.exitCode, 1);
    EXPECT_NE(documented.err.find("Incorrect Login or Password"), std::string::npos) << documented.err;

    ::unsetenv("KVT16_PASSWORD");
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(folder);
}

} // namespace
} // namespace kvt::test
