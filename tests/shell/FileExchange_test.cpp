/*
 * Sites and event buffers are written to exchange files in a temporary folder and read back
 * through the shell's import functions. An import reports trouble by returning a failure with a
 * caption and a text, so an empty result means success. Names never come from the file's contents:
 * a site or visit is called after its file. A refused import has to leave the open site as it was.
 */
#include "database/ExchangeFile.h"
#include "shell/FileExchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kvt {
namespace {

namespace fs = std::filesystem;

class FileExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder; TearDown deletes it, so each test starts with an empty one.
        folder = fs::temp_directory_path() / ("shell-exchange-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static OpenSite sampleSite()
    {
        OpenSite site;
        site.panel.SetAllDefaults(true);
        site.details = {{1, 2, 3, 4, 5}, 1234, "Smith Farm", "0W123"};
        site.name = "Untitled";
        return site;
    }

    fs::path folder;
};

TEST_F(FileExchangeTest, ExportThenImportGivesTheSameSiteNamedAfterTheFile)
{
    OpenSite site = sampleSite();
    const fs::path file = folder / "Smith.x16";
    exportConfiguration(file, site);

    OpenSite other;
    // Set beforehand so that the check below proves the import clears the flag, rather than
    // finding it at its initial value.
    other.detailsModified = true;
    ASSERT_FALSE(importConfiguration(file, other));
    EXPECT_EQ(other.details, site.details);
    EXPECT_EQ(other.name, "Smith");
    EXPECT_FALSE(other.detailsModified);
}

TEST_F(FileExchangeTest, SiteNameStopsAtTheFirstDot)
{
    // The site is still called "Untitled" when it is exported, so "Jones" can only come from the
    // file name "Jones.shop.x16", cut at its first dot.
    OpenSite site = sampleSite();
    const fs::path file = folder / "Jones.shop.x16";
    exportConfiguration(file, site);
    ASSERT_FALSE(importConfiguration(file, site));
    EXPECT_EQ(site.name, "Jones");
}

TEST_F(FileExchangeTest, OtherVersionIsRefusedAndChangesNothing)
{
    OpenSite site = sampleSite();
    const std::vector<uint8_t> stream{0x03, 0x06, 0, 0, 0, 0};
    // Writing through writeExchangeFile makes the file readable as an exchange file, so the
    // refusal is about its version; a file that cannot be unpacked gets the other message, tested
    // below.
    writeExchangeFile(folder / "old.x16", stream);
    const auto failure = importConfiguration(folder / "old.x16", site);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->caption, "Incorrect Data Version");
    EXPECT_EQ(site.name, "Untitled");
    EXPECT_EQ(site.details.location, "Smith Farm");
}

TEST_F(FileExchangeTest, MissingOrDamagedFilesAreNotFound)
{
    OpenSite site = sampleSite();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the import opens it.
    std::ofstream(folder / "junk.x16") << "not deflate at all";
    for (const char* name : {"missing.x16", "junk.x16"}) {
        const auto failure = importConfiguration(folder / name, site);
        ASSERT_TRUE(failure) << name;
        EXPECT_EQ(failure->text, "Could not locate the file") << name;
    }
}

TEST_F(FileExchangeTest, EventsImportKeepsLocationBufferAndName)
{
    // All zero apart from two marked places, so a buffer that came back shifted or cut short would
    // not compare equal.
    std::array<uint8_t, kEventBufferBytes> buffer{};
    buffer[0] = 1;
    buffer[100] = 0x5A;
    writeExchangeFile(folder / "Visit.v16", buildEventExchange("Smith Farm", buffer));
    const EventImport imported = importEvents(folder / "Visit.v16");
    ASSERT_FALSE(imported.failure);
    EXPECT_EQ(imported.contents.location, "Smith Farm");
    EXPECT_EQ(imported.contents.buffer, buffer);
    EXPECT_EQ(imported.fileName, "Visit");

    writeExchangeFile(folder / "Wrong.v16", std::vector<uint8_t>{0xA6, 0x05, 0});
    EXPECT_EQ(importEvents(folder / "Wrong.v16").failure->caption, "Incorrect Data Version");
}

// The file name wins, then the location, then the untitled text. The viewer's location is filled
// only when there is no file name, and an empty location becomes a single blank.
TEST(EventExportName, FollowsFileThenLocationThenUntitled)
{
    EXPECT_EQ(eventExportName("Visit", "Farm", "Untitled").name, "Visit");
    EXPECT_FALSE(eventExportName("Visit", "Farm", "Untitled").viewerLocation);
    EXPECT_EQ(eventExportName(std::nullopt, "Farm", "Untitled").viewerLocation, "Farm");
    EXPECT_EQ(eventExportName(std::nullopt, "", "Untitled").name, "Untitled");
    EXPECT_EQ(eventExportName(std::nullopt, "", "Untitled").viewerLocation, " ");
}

} // namespace
} // namespace kvt
