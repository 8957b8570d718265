// Reading the product code and the application folder from the installer's log.
#include "InstallerLog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace setupaid {
namespace {

// Lines 1 to 11, so that the next line written is line 12.
std::string elevenLines() {
    std::string text;
    for (int line = 1; line <= 11; ++line) {
        text += "line " + std::to_string(line) + "\n";
    }
    return text;
}

InstallerLog readText(const std::string& text) {
    std::istringstream in(text);
    return InstallerLog::read(in);
}

struct LogCase {
    const char* name;
    std::string text;
    std::string productCode;
    std::optional<std::string> folder;
};

class InstallerLogTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(InstallerLogTest, TakesProductCodeAndApplicationFolder) {
    const LogCase& c = GetParam();
    const InstallerLog log = readText(c.text);
    EXPECT_EQ(log.productCode(), c.productCode);
    EXPECT_EQ(log.applicationFolder(), c.folder);
}

// Longer than the 4095 characters kept of a line, so the rest has to be skipped for the line count
// to stay right.
const std::string LongLine(5000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Logs,
    InstallerLogTest,
    ::testing::Values(
        LogCase{"Typical",
                elevenLines() + "KVT16I\n[Folders]\n%APPFOLDER%\nApp\n/opt/kvt16\nmore\n", "KVT16I",
                "/opt/kvt16"},
        LogCase{"WindowsLineEnds",
                "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nKVT16I\r\n"
                "%APPFOLDER%\r\nApp\r\nC:\\KVT16\r\n",
                "KVT16I", "C:\\KVT16"},
        LogCase{"MarkerInsideLineBeforeProductCode",
                "x\nfolder %APPFOLDER% here\nname\n/srv/app\n" + std::string(7, '\n') + "CODE\n",
                "CODE", "/srv/app"},
        LogCase{"OnlyFirstMarkerCounts",
                elevenLines() + "C\n%APPFOLDER%\n%APPFOLDER%\n/first\n%APPFOLDER%\nx\n/second\n",
                "C", "/first"},
        LogCase{"LastLineWithoutLineFeed", elevenLines() + "C\n%APPFOLDER%\nx\n/end", "C", "/end"},
        LogCase{"ShorterThanTwelveLines", "%APPFOLDER%\nx\n/app\n", "", "/app"},
        LogCase{"MarkerWithoutFolderLine", elevenLines() + "C\n%APPFOLDER%\nx\n", "C",
                std::nullopt},
        LogCase{"EmptyFolderLine", elevenLines() + "C\n%APPFOLDER%\nx\n\nnext\n", "C",
                std::nullopt},
        LogCase{"FolderOf255Characters",
                elevenLines() + "C\n%APPFOLDER%\nx\n/" + std::string(254, 'f') + "\n", "C",
                "/" + std::string(254, 'f')},
        LogCase{"FolderOver255Characters",
                elevenLines() + "C\n%APPFOLDER%\nx\n/" + std::string(255, 'f') + "\n", "C",
                std::nullopt},
        // A line longer than 4095 characters is cut there and still counts as one line.
        LogCase{"LongLineCountsOnce",
                LongLine + "\n" + elevenLines().substr(7) + "C\n%APPFOLDER%\nx\n/app\n", "C",
                "/app"},
        LogCase{"ProductCodeCutAt4095", elevenLines() + LongLine + "\n", std::string(4095, 'x'),
                std::nullopt},
        LogCase{"Empty", "", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder line that is there but cannot be used gives a reason, and a folder that was taken
// leaves the text empty.
TEST(InstallerLogProblems, SaysWhyFolderLineWasNotTaken) {
    EXPECT_EQ(readText("%APPFOLDER%\nx\n\n").problem(), "the application folder line is empty");
    EXPECT_EQ(readText("%APPFOLDER%\nx\n/" + std::string(255, 'f') + "\n").problem(),
              "the application folder is longer than 255 characters");
    EXPECT_EQ(readText("%APPFOLDER%\nx\n/app\n").problem(), "");
}

TEST(InstallerLogReading, StopsOnceBothAreKnown) {
    std::istringstream in(elevenLines() + "C\n%APPFOLDER%\nx\n/app\nrest of the log\n");
    InstallerLog::read(in);
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "rest of the log");
}

}  // namespace
}  // namespace setupaid
