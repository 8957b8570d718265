// The rules around the Load and Save dialogs of configuration files, and the paths scripts use
// into the customer database.

#include "ContainerTestImage.h"
#include "ScratchFolder.h"

#include "database/ConfigFileNames.h"
#include "database/ContainerPath.h"
#include "database/RememberedFolder.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

TEST(InitialFolder, UntilAFolderIsRememberedTheProgramsConfigFolderIsUsedAndMade)
{
    ScratchFolder program;
    // A freshly built RememberedFolder holds no folder yet, so the choice falls back to a
    // subfolder of the program's path. That subfolder is made on the spot, before a dialog has to
    // show it.
    const RememberedFolder never = RememberedFolder::configFolder();
    EXPECT_FALSE(never.isSet());
    const InitialFolder initial = chooseInitialFolder(never, program.path());
    EXPECT_EQ(initial.folder, program / "Config");
    EXPECT_TRUE(fs::is_directory(program / "Config"));
    // A second time the folder is simply there.
    EXPECT_EQ(chooseInitialFolder(never, program.path()).folder, program / "Config");
    // The remembered object itself says which subfolder serves as its fallback, here Events
    // instead of Config.
    EXPECT_EQ(chooseInitialFolder(RememberedFolder::eventsFolder(), program.path()).folder, program / "Events");
}

TEST(InitialFolder, AFolderThatCannotBeMadeRaisesTheSystemsText)
{
    ScratchFolder program;
    // A plain file already holds the name Config, so the directory cannot be created beside it.
    ScratchFolder::write(program / "Config", Bytes{1});
    try {
        chooseInitialFolder(RememberedFolder::configFolder(), program.path());
        FAIL() << "no error";
    } catch (const FolderCreationError& error) {
        EXPECT_STREQ(error.what(), "Cannot Create Directory Config");
    }
}

TEST(InitialFolder, ARememberedFolderIsUsedAndTheProposedNameGoesWhenItChanges)
{
    RememberedFolder remembered = RememberedFolder::configFolder();
    // The full path of a file goes in and its folder is kept: "/sites/north/Smith.C16" leaves
    // "/sites/north".
    remembered.remember("/sites/north/Smith.C16");
    EXPECT_TRUE(remembered.isSet());
    EXPECT_EQ(remembered.text, "/sites/north");
    // The last argument is the folder in use until now. It differs from the remembered
    // "/sites/north", so the proposed name is cleared; when both are equal, as below, the name
    // stays.
    const InitialFolder moved = chooseInitialFolder(remembered, "/nowhere", "/sites/south");
    EXPECT_EQ(moved.folder, "/sites/north");
    EXPECT_TRUE(moved.clearProposedName);
    EXPECT_FALSE(chooseInitialFolder(remembered, "/nowhere", "/sites/north").clearProposedName);
    // With a folder remembered, the program's path is not used and nothing is made under it.
    EXPECT_FALSE(fs::exists("/nowhere"));
}

TEST(ConfigFileNames, ProposedNameFilterAndStatus)
{
    // "Untitled" counts as having no site name, so the location takes its place. With the location
    // empty as well, "Untitled" comes back, so the proposal is not blank.
    const struct {
        const char* site;
        const char* location;
        const char* proposed;
    } cases[] = {
        {"Smith", "Mill Lane", "Smith"},
        {"Untitled", "Mill Lane", "Mill Lane"},
        {"Untitled", "", "Untitled"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposedConfigName(c.site, c.location), c.proposed);
    EXPECT_EQ(configFileFilter(), "Configurations(*.C16)|*.C16");
    EXPECT_EQ(savedStatus("/sites/Smith.C16"), "/sites/Smith.C16 Saved");
}

TEST(ScriptPaths, ResolveAsTheContainerChangesFolders)
{
    // Archive and Smith are added after the move into Configurations and so land inside it. That
    // stays the current folder during the lookups, yet "" still finds the root and paths without a
    // leading backslash start there too.
    MemoryContainer container;
    container.file->AddFolder("Configurations");
    container.file->SetCurrentDirectory("\\Configurations");
    container.file->AddFolder("Archive");
    container.add("Smith", Bytes{1});
    const TAbRootDir& tree = container.file->rootDir();

    // Names match whatever their case, and the root's own label may stand first.
    // "Configurations\Archive\..\.\Smith" goes down to Archive, back up to Configurations, stays
    // there for the dot and then finds Smith. Going up from the root stays at the root. A missing
    // step ends the search even if ".." follows it, so "\Nobody\..\Configurations" finds nothing.
    const struct {
        const char* path;
        const char* found; // nullptr: nothing
    } cases[] = {
        {"\\", "KVT16I"},
        {"", "KVT16I"},
        {"\\configurations\\smith", "Smith"},
        {"\\KVT16I\\Configurations\\Archive", "Archive"},
        {"Configurations\\Archive\\..\\.\\Smith", "Smith"},
        {"\\..\\Configurations", "Configurations"},
        {"\\Configurations\\Nobody", nullptr},
        {"\\Nobody\\..\\Configurations", nullptr},
    };
    for (const auto& c : cases) {
        const TMultiNode* node = findContainerNode(tree, c.path);
        if (!c.found)
            EXPECT_EQ(node, nullptr) << c.path;
        else
            EXPECT_TRUE(node && node->name() == c.found) << c.path;
    }
    // The way back from node to path leaves out the root's label, although lookups accept it.
    EXPECT_EQ(containerPathOf(*findContainerNode(tree, "\\Configurations\\Archive")), "\\Configurations\\Archive");
    EXPECT_EQ(containerPathOf(*tree.Root()), "\\");
}

TEST(ScriptPaths, SplitAtTheLastBackslash)
{
    // A folder of "\" means the root, while "" means the path named no folder, so "\default" and
    // "default" stay distinguishable. A trailing backslash gives an empty name.
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"\\Configurations\\Smith", "\\Configurations", "Smith"},
        {"\\default", "\\", "default"},
        {"default", "", "default"},
        {"\\Configurations\\", "\\Configurations", ""},
    };
    for (const auto& c : cases) {
        const ContainerPathParts parts = splitContainerPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
    }
}

} // namespace
} // namespace kvt::test
