// The guide shows only pictures that scripts/screenshots takes and copies into docs/images, so a
// run of the script keeps every one of them current.

#include "DocsPaths.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace kvt::test {
namespace {

// The names in the script's `guide_images=( ... )` list.
std::set<std::string> namesTheScriptCopies()
{
    // Must stay alive while the match is used, because the match points into this string.
    const std::string script = readText(sourceDir() / "scripts" / "screenshots");
    std::smatch list;
    // The list ends at the first closing parenthesis, so one inside it, even in a comment, would
    // cut it short. It may run over several lines. Without a list the result is an empty set.
    if (!std::regex_search(script, list, std::regex(R"(guide_images=\(([^)]*)\))")))
        return {};
    std::set<std::string> names;
    const std::string body = list[1];
    const std::regex name(R"([A-Za-z0-9._-]+\.png)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), name); it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

std::set<std::string> imagesTheGuideLinks()
{
    const std::string guide = readText(sourceDir() / "docs" / "guide.md");
    std::set<std::string> names;
    // Takes the name between "](images/" and the closing parenthesis, so "](images/main.png)"
    // gives "main.png". The set keeps a picture linked twice only once.
    const std::regex link(R"(\]\(images/([^)\s]+)\))");
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), link); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}

TEST(GuideImages, EveryPictureIsOneTheScriptCopiesAndIsThere)
{
    const std::set<std::string> copied = namesTheScriptCopies();
    ASSERT_FALSE(copied.empty()) << "no guide_images list in scripts/screenshots";
    const std::set<std::string> linked = imagesTheGuideLinks();
    // With no links the loop below would check nothing and the test would pass.
    ASSERT_FALSE(linked.empty()) << "the guide links no pictures";
    for (const std::string& name : linked) {
        EXPECT_TRUE(copied.count(name)) << name << " is not in the script's list";
        EXPECT_TRUE(std::filesystem::is_regular_file(sourceDir() / "docs" / "images" / name)) << name;
    }
}

// The opposite direction: from the files in the folder back to the list, so that a picture dropped
// from the script does not stay behind.
TEST(GuideImages, TheFolderHoldsNoPictureTheScriptDoesNotKeep)
{
    const std::set<std::string> copied = namesTheScriptCopies();
    const auto folder = sourceDir() / "docs" / "images";
    if (!std::filesystem::exists(folder))
        GTEST_SKIP() << "no docs/images yet";
    // Looks at the folder's direct entries only, but at all of them: a subfolder or a file of
    // another type fails too.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_TRUE(copied.count(entry.path().filename().string())) << entry.path().filename();
}

} // namespace
} // namespace kvt::test
