// kvt16 report end to end: the PDF it writes, read back with pdftotext and pdftoppm.

#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// Runs kvt16 as a child program and judges it by its exit codes and by the PDF it leaves, read
// back with outside tools. The fixture gives each test a folder with a new site in it, and the
// tests run the report command there. commandOutput collects a command's standard output until
// fread returns zero. It gives an empty string if the pipe cannot be opened and drops the exit
// status, so a failed command shows up as missing text.
std::string commandOutput(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> chunk;
    while (size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
        out.append(chunk.data(), n);
    ::pclose(pipe);
    return out;
}

class ReportPdfTest : public ::testing::Test {
protected:
    ReportPdfTest()
    {
        // The test's name is part of the path, so tests of this fixture can run side by side
        // without sharing files.
        folder = fs::temp_directory_path() /
                 ("kvt16-report-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was broken off may have left its folder behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
        ::setenv("KVT16_PASSWORD", "dusk", 1);
        // The child inherits the environment, so the password has to be set before this call.
        const ProgramResult made = run({"site", "new", "site.C16", "--login", "VIZUZ"});
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(made.exitCode, 0) << made.err;
    }
    ~ReportPdfTest() override
    {
        ::unsetenv("KVT16_PASSWORD");
        fs::remove_all(folder);
    }

    ProgramResult run(const std::vector<std::string>& args) { return runProgram(args, folder); }

    fs::path folder;
};

TEST_F(ReportPdfTest, TheWholeReportReadsBackWithItsHeadingsInOrder)
{
    const ProgramResult report = run({"report", "site.C16", "--pdf", "report.pdf", "--login", "VIZUZ"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const std::string text = commandOutput("pdftotext '" + (folder / "report.pdf").string() + "' -");
    size_t at = 0;
    for (const char* heading : {"Miscellaneous Information", "User Information", "Zone Information", "Area Information",
                                "Output Information", "Keypad Information", "Time Zones", "Radio Devices", "Pendants",
                                "Times", "Phone Numbers", "Scenarios", "Dialler Information"}) {
        // Searching on from the previous heading is what tests the order. The assertion below must
        // stop the test on npos, since npos + 1 would wrap to 0 and restart the search.
        const size_t found = text.find(heading, at);
        ASSERT_NE(found, std::string::npos) << heading << " missing after position " << at;
        at = found + 1;
    }
    EXPECT_NE(text.find("** No notes on file for this installation **"), std::string::npos);
    EXPECT_NE(text.find("16 Zone Panel"), std::string::npos);

    // Page images for the screenshots come straight from the file.
    const std::string prefix = (folder / "page").string();
    EXPECT_EQ(
        std::system(
            ("pdftoppm -png -r 40 -f 1 -l 1 '" + (folder / "report.pdf").string() + "' '" + prefix + "'").c_str()),
        0);
    bool image = false;
    // pdftoppm adds the page number and extension to the prefix itself, so the image is found by
    // extension.
    for (const auto& entry : fs::directory_iterator(folder))
        image = image || entry.path().extension() == ".png";
    EXPECT_TRUE(image);
}

TEST_F(ReportPdfTest, ChosenSectionsOnly)
{
    const ProgramResult report =
        run({"report", "site.C16", "--pdf", "two.pdf", "--sections", "13,users", "--login", "VIZUZ"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const std::string text = commandOutput("pdftotext '" + (folder / "two.pdf").string() + "' -");
    // Section 13, the dialler, was listed first but prints last: the report keeps its own order.
    EXPECT_LT(text.find("User Information"), text.find("Dialler Information"));
    EXPECT_EQ(text.find("Zone Information"), std::string::npos);
}

TEST_F(ReportPdfTest, RefusalsWriteNothing)
{
    const ProgramResult badList =
        run({"report", "site.C16", "--pdf", "out.pdf", "--sections", "14", "--login", "VIZUZ"});
    EXPECT_EQ(badList.exitCode, 2) << badList.err;
    const ProgramResult noLogin = run({"report", "site.C16", "--pdf", "out.pdf"});
    EXPECT_EQ(noLogin.exitCode, 1) << noLogin.err;
    ::setenv("KVT16_PASSWORD", "wrong", 1);
    EXPECT_EQ(run({"report", "site.C16", "--pdf", "out.pdf", "--login", "VIZUZ"}).exitCode, 1);
    ::setenv("KVT16_PASSWORD", "dusk", 1);
    // The right password is back in place, so the missing site is what gets this refused.
    EXPECT_EQ(run({"report", "missing.C16", "--pdf", "out.pdf", "--login", "VIZUZ"}).exitCode, 1);
    EXPECT_FALSE(fs::exists(folder / "out.pdf"));
}

} // namespace
} // namespace kvt::test
