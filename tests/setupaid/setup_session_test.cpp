// The library's logic in-process on a platform whose answers the test decides: what cannot
// happen on Linux (a running or installed development environment, a deletion that fails
// for a privileged user) still has to behave.
#include "InstallationFolders.h"
#include "SetupSession.h"
#include "TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace setupaid::testing {
namespace {

using ::testing::Contains;

// windowPresentChecks is how many checks in a row find the environment's window. Each such check
// costs one box and uses up one entry of answers, so boxesShown is the smaller of the checks and
// the answers up to a Cancel.
struct RunningEnvironmentCase {
    const char* name;
    int windowPresentChecks;
    std::deque<MessageAnswer> answers;
    bool goesOn;
    std::size_t boxesShown;
};

class AllowInstallationTest : public ::testing::TestWithParam<RunningEnvironmentCase> {};

TEST_P(AllowInstallationTest, AsksUntilEnvironmentClosedOrCancelled) {
    const RunningEnvironmentCase& c = GetParam();
    TestPlatform platform;
    platform.currentFolderText = "/media/setup";
    platform.windowPresentChecks = c.windowPresentChecks;
    platform.answers = c.answers;
    SetupSession session(platform);

    EXPECT_EQ(session.allowInstallation(nullptr), c.goesOn);

    // With a null argument the session takes its setup folder from the platform's current folder,
    // and it does so even when the user cancels.
    EXPECT_EQ(session.setupFolder(), "/media/setup");
    EXPECT_EQ(platform.lastWindowClass, "TAppBuilder");
    ASSERT_EQ(platform.shown.size(), c.boxesShown);
    for (const auto& box : platform.shown) {
        EXPECT_EQ(box.caption, "Setup");
        EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
    }
}

// ClosedAfterTwoOks: checks one and two find the window and each shows a box answered Ok, the
// third finds nothing, so installation goes on after 2 boxes. Cancelled: the window would be there
// for 3 checks, but the second answer is Cancel, so it stops at 2 boxes and returns false.
INSTANTIATE_TEST_SUITE_P(
    Environment,
    AllowInstallationTest,
    ::testing::Values(RunningEnvironmentCase{"NotRunning", 0, {}, true, 0},
                      RunningEnvironmentCase{"ClosedAfterTwoOks",
                                             2,
                                             {MessageAnswer::Ok, MessageAnswer::Ok},
                                             true,
                                             2},
                      RunningEnvironmentCase{"Cancelled",
                                             3,
                                             {MessageAnswer::Ok, MessageAnswer::Cancel},
                                             false,
                                             2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DevelopmentEnvironmentFolders, OfferOnlyVersionsFoundInRegistry) {
    TestPlatform platform;
    // Version 3 has a folder in its key; version 5 has a key without one, which makes the session
    // fall back to the Program Files folder seen in the expected text below.
    platform.machineKeys = {{"SOFTWARE\\AppBuilder\\3.0", "D:\\AB3"},
                            {"SOFTWARE\\AppBuilder\\5.0", std::nullopt}};
    SetupSession session(platform);

    // This call has to come first: it looks in the registry and remembers the versions found, and
    // both installFolders and componentSelection answer from that memory.
    EXPECT_EQ(session.systemFolders(),
              "%APPBUILDER3%|D:\\AB3|%APPBUILDER5%|C:\\Program Files\\AppBuilder 5|");
    EXPECT_EQ(session.installFolders(),
              "%APPBUILDER3LIB%|AppBuilder 3 library folder|%APPBUILDER3%/Lib|"
              "%APPBUILDER5LIB%|AppBuilder 5 library folder|%APPBUILDER5%/Lib|");
    // Three outcomes, with letter case ignored: true for a version that was found, false for a
    // known version that was not, and no value for a name the session does not know, such as
    // version 6.
    EXPECT_EQ(session.componentSelection("APPBUILDER 3 components"), true);
    EXPECT_EQ(session.componentSelection("AppBuilder 4 Components"), false);
    EXPECT_EQ(session.componentSelection("AppBuilder 6 Components"), std::nullopt);
}

// The registry does hold version 2 here, so the empty list and the false come purely from
// systemFolders not having been called.
TEST(DevelopmentEnvironmentFolders, NothingIsPresentBeforeSystemFoldersLooked) {
    TestPlatform platform;
    platform.machineKeys = {{"SOFTWARE\\AppBuilder\\2.0", "D:\\AB2"}};
    SetupSession session(platform);

    EXPECT_EQ(session.installFolders(), "");
    EXPECT_EQ(session.componentSelection("AppBuilder 2 Components"), false);
}

TEST(LanguageCleanupFailures, FailedDeletionIsLoggedShownAndTheStepsGoOn) {
    InstallationFolders folders;
    for (const char* name : {"ENG.INI", "DEU.INI", "FRA.INI"}) {
        writeFile(folders.application / name);
    }
    folders.writeInstallerLog("KVT16I");
    TestPlatform platform;
    // The current folder must be in place before allowInstallation, which is where the session
    // picks up its setup folder.
    platform.currentFolderText = folders.setup.string();
    // The test platform refuses to delete this name, so the failure does not depend on file
    // permissions, which a privileged user would bypass.
    platform.undeletableNames = {"DEU.INI"};
    SetupSession session(platform);
    ASSERT_TRUE(session.allowInstallation(nullptr));

    session.finishDeployment(folders.installerLog.string());

    // The checks look for single lines and leave their order and any further lines open. The
    // failed deletion carries the system's message in place of OK, and "Cleanup Done" shows that
    // the run reached its end.
    const std::vector<std::string> texts = folders.setupLogTexts("KVT16I");
    EXPECT_THAT(texts, Contains("Deleting " + (folders.application / "DEU.INI").string() +
                                "..Permission denied"));
    EXPECT_THAT(texts, Contains("Deleting " + (folders.application / "FRA.INI").string() + "..OK"));
    EXPECT_THAT(texts, Contains("Cleanup Done"));
    // Exactly one box: the failure is shown once, and successful deletions show none. The
    // assertion also guards the indexing below.
    ASSERT_EQ(platform.shown.size(), 1u);
    EXPECT_EQ(platform.shown[0].caption, "Setup");
    EXPECT_EQ(platform.shown[0].text, "Permission denied");
    EXPECT_TRUE(fs::exists(folders.application / "DEU.INI"));
    EXPECT_FALSE(fs::exists(folders.application / "FRA.INI"));
}

}  // namespace
}  // namespace setupaid::testing
