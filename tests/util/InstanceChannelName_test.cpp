// One socket name per data folder, however the folder is written.

#include "util/InstanceChannelName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <unistd.h>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// Builds two real folders and a symbolic link to one of them. The tests share one path per
// process, so the destructor must remove it before the next test creates the link again.
class InstanceChannelNameTest : public ::testing::Test {
protected:
    InstanceChannelNameTest()
    {
        fs::create_directories(base / "data");
        fs::create_directories(base / "other");
        fs::create_directory_symlink(base / "data", base / "link");
    }
    ~InstanceChannelNameTest() override { fs::remove_all(base); }

    const fs::path base = fs::temp_directory_path() / ("kvt16-channel-" + std::to_string(::getpid()));
};

TEST_F(InstanceChannelNameTest, OneNamePerFolderHoweverItIsWritten)
{
    const std::string name = instanceChannelName(base / "data");
    EXPECT_TRUE(std::regex_match(name, std::regex("kvt16i-[0-9a-f]{16}"))) << name;
    // A trailing slash, "..", "." and a symbolic link all lead to the same folder, so the name has
    // to come from the resolved path and not from its text.
    for (const fs::path& same : {base / "data/", base / "other/../data", base / "./data", base / "link"})
        EXPECT_EQ(instanceChannelName(same), name) << same;
    // A folder not made yet has a name of its own too.
    for (const fs::path& other : {base / "other", base / "missing", base})
        EXPECT_NE(instanceChannelName(other), name) << other;
    EXPECT_EQ(instanceChannelName(base / "missing/"), instanceChannelName(base / "missing"));
}

TEST_F(InstanceChannelNameTest, ARelativeFolderIsTheOneInTheCurrentFolder)
{
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back before the comparison and
    // before the destructor removes base.
    fs::current_path(base);
    const std::string relative = instanceChannelName("data");
    fs::current_path(before);
    EXPECT_EQ(relative, instanceChannelName(base / "data"));
}

} // namespace
} // namespace kvt::test
