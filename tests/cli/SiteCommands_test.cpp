/*
 * Runs the site and image commands as separate processes in a folder of the test's own and judges
 * them by exit code, output and the files they leave. The exit codes form the contract for
 * scripts: 0 for success or no difference, 1 for a refused request, 2 for wrong usage and 3 for
 * differences found. Most tests first create a site file and then feed it to further commands, so
 * each step relies on the file the step before it wrote. The login password reaches the program
 * through the environment, which the fixture sets before the first run and clears afterwards.
 */
#include "ChildProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>

#include <cstdlib>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

class SiteCommandsTest : public ::testing::Test {
protected:
    SiteCommandsTest()
    {
        // The test's name in the path keeps the tests apart, since they use the same file names
        // such as a.C16.
        folder = fs::temp_directory_path() /
                 ("kvt16-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The first start's login, as a script would give it.
        ::setenv("KVT16_PASSWORD", "DUSK", 1);
    }
    ~SiteCommandsTest() override
    {
        ::unsetenv("KVT16_PASSWORD");
        fs::remove_all(folder);
    }

    ProgramResult run(const std::vector<std::string>& args) { return runProgram(args, folder); }

    // Binary mode keeps the bytes as they are on disk, so two results can be compared for an
    // untouched file. A missing file gives an empty string.
    std::string bytesOf(const std::string& name)
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
};

TEST_F(SiteCommandsTest, NewSiteShowsAsJson)
{
    // An assertion that ends the test, because everything below needs this file.
    ASSERT_EQ(run({"site", "new", "a.C16", "--login", "VIZUZ"}).exitCode, 0);
    auto shown = run({"site", "show", "a.C16", "--json"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    auto json = nlohmann::json::parse(shown.out);
    EXPECT_EQ(json["version"], 1538);
    EXPECT_EQ(json["checks"].size(), 5u);
    EXPECT_EQ(json["securityCode"], 0);
    EXPECT_EQ(json["notes"], nlohmann::json::array());
    // Held as const, so looking up a class cannot insert an empty one and disturb the count of 12
    // checked at the end.
    const auto& stores = json["stores"];
    EXPECT_EQ(stores["User_Class"].size(), 51u);
    EXPECT_EQ(stores["User_Class"][0]["Code"], "739");
    EXPECT_EQ(stores["Zone_Class"][1]["EntryDelay"], 20);
    // The list of name and value pairs becomes a JSON object, which compares without regard to the
    // order of its members.
    EXPECT_EQ(stores["Zone_Class"][0]["PaMessage"], (nlohmann::json{{"number", 0}, {"mode", 0}}));
    EXPECT_EQ(stores["Partn_Class"][0]["OutputControl"].size(), 8u);
    EXPECT_EQ(stores["Partn_Class"][0]["OutputControl"][1].size(), 14u);
    EXPECT_EQ(stores["Partn_Class"][0]["OutputControl"][1][1], 1);
    EXPECT_EQ(stores["Misc_Class"][0]["PaMessages"].size(), 8u);
    EXPECT_EQ(stores["Radio_Class"][0]["RadioCode"], nlohmann::json::array({255, 255, 255, 255, 255}));
    EXPECT_EQ(stores["Dial_Class"][0]["TestDays"].size(), 7u);
    EXPECT_EQ(stores["Dial_Class"][0]["TestTime"], 82800);
    EXPECT_FALSE(stores["Partn_Class"][0].contains("reserved"));
    EXPECT_EQ(stores.size(), 12u);
}

TEST_F(SiteCommandsTest, SetThenDiff)
{
    ASSERT_EQ(run({"site", "new", "a.C16", "--login", "VIZUZ"}).exitCode, 0);
    ASSERT_EQ(run({"site", "convert", "a.C16", "b.x16"}).exitCode, 0);
    // Converting to the other form must lose nothing that the comparison looks at, hence 0 and not
    // 3.
    EXPECT_EQ(run({"site", "diff", "a.C16", "b.x16"}).exitCode, 0);

    // Covers a decimal number, a hexadecimal one, text beyond ASCII and a plain field without an
    // index, all in one call.
    auto set = run({"site", "set", "b.x16", "Zone_Class[2].EntryDelay=30", "User_Class[6].FourTwoArm=0x3E",
                    "location=Müller GmbH", "Numb_Class[0].Number=0W123", "--login", "vizuz"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    auto diff = run({"site", "diff", "a.C16", "b.x16"});
    EXPECT_EQ(diff.exitCode, 3);
    // The differences come in the order of the site's fields, not of the command line, where
    // Zone_Class stood first. Text is quoted and numbers are decimal, so 0x3E shows as 62.
    EXPECT_EQ(diff.out, "location: \"\" -> \"Müller GmbH\"\n"
                        "User_Class[6].FourTwoArm: 71 -> 62\n"
                        "Zone_Class[2].EntryDelay: 0 -> 30\n"
                        "Numb_Class[0].Number: \"\" -> \"0W123\"\n");
}

TEST_F(SiteCommandsTest, RefusedSetLeavesTheFile)
{
    ASSERT_EQ(run({"site", "new", "a.C16", "--login", "VIZUZ"}).exitCode, 0);
    // Taken before the refused command, to prove afterwards that not one byte changed.
    const std::string before = bytesOf("a.C16");
    // The first assignment is acceptable by itself and the second is not. One refusal must discard
    // the whole call, so the delay of 30 may not reach the file.
    auto set =
        run({"site", "set", "a.C16", "Zone_Class[2].EntryDelay=30", "Zone_Class[2].AlarmScene=5", "--login", "VIZUZ"});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_EQ(set.out, "");
    EXPECT_NE(set.err.find("kvt16: Zone_Class[2].AlarmScene"), std::string::npos) << set.err;
    EXPECT_EQ(bytesOf("a.C16"), before);
}

TEST_F(SiteCommandsTest, ImageEncodeAndDecode)
{
    ASSERT_EQ(run({"site", "new", "a.C16", "--login", "VIZUZ"}).exitCode, 0);
    auto encoded = run({"image", "encode", "a.C16", "--out", "a.img"});
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    // The match covers the whole output, so exactly five groups of four digits and one line end
    // are accepted.
    EXPECT_TRUE(std::regex_match(encoded.out, std::regex("checks: [0-9A-F]{4} [0-9A-F]{4} [0-9A-F]{4} [0-9A-F]{4} "
                                                         "[0-9A-F]{4}\n")))
        << encoded.out;
    // The same size that decoding demands of its input, as the refused 100-byte image shows.
    EXPECT_EQ(fs::file_size(folder / "a.img"), 1797u);

    // An image of another site decodes into this one's working copies.
    ASSERT_EQ(run({"site", "new", "b.C16", "--login", "VIZUZ"}).exitCode, 0);
    ASSERT_EQ(run({"site", "set", "b.C16", "Zone_Class[0].EntryDelay=45", "Zone_Class[0].Description=Hall", "--login",
                   "VIZUZ"})
                  .exitCode,
              0);
    ASSERT_EQ(run({"image", "encode", "b.C16", "--out", "b.img"}).exitCode, 0);
    // The site file supplies what the image does not carry, and the result goes to a third file.
    // That matters because a.C16 serves as the base once more below.
    auto decoded = run({"image", "decode", "b.img", "a.C16", "--out", "c.x16"});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    // Against a's own image read back the same way (the panel's digit coding and end seconds
    // show in both), only the panel field that b changed differs; b's description is not in the image.
    ASSERT_EQ(run({"image", "decode", "a.img", "a.C16", "--out", "a2.x16"}).exitCode, 0);
    auto diff = run({"site", "diff", "a2.x16", "c.x16"});
    EXPECT_EQ(diff.exitCode, 3);
    EXPECT_EQ(diff.out, "Zone_Class[0].EntryDelay: 20 -> 45\n");
}

TEST_F(SiteCommandsTest, RefusedInputs)
{
    // 100 bytes where an image needs 1797.
    std::ofstream(folder / "short.img", std::ios::binary) << std::string(100, '\0');
    std::ofstream(folder / "junk.C16", std::ios::binary) << "not a site";
    // The error part may stand anywhere in stderr; cases that must start a message carry the
    // program's prefix themselves.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string errorPart;
    };
    // No a.C16 exists in this test, so the cases also fix the order of the checks: a wrong login,
    // a missing --out and an unknown option are each reported ahead of the absent file. Likewise
    // the image's wrong size is reported although the site file beside it is junk too.
    const Case cases[] = {
        {{"site", "show", "missing.C16"}, 1, "kvt16: missing.C16: "},
        {{"site", "show", "junk.C16"}, 1, "Invalid File Format"},
        {{"site", "new", "a.txt", "--login", "VIZUZ"}, 1, "kvt16: a.txt: "},
        {{"site", "new", "n.C16"}, 1, "--login NAME"},
        {{"site", "set", "a.C16", "location=x", "--login", "NOBODY"}, 1, "Incorrect Login or Password"},
        {{"image", "decode", "short.img", "junk.C16", "--out", "o.C16"}, 1, "1797 bytes"},
        {{"site", "show"}, 2, "usage: kvt16 site show FILE [--json]"},
        {{"site", "frobnicate"}, 2, "usage:"},
        {{"image", "encode", "a.C16"}, 2, "--out is required"},
        {{"site", "show", "a.C16", "--yaml"}, 2, "unknown option --yaml"},
        {{}, 2, "usage:"},
    };
    // One folder serves all cases, and a failing case does not keep the later ones from running.
    for (const Case& c : cases) {
        auto result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_NE(result.err.find(c.errorPart), std::string::npos) << result.err;
    }
    // The refused decode must not leave an output file behind.
    EXPECT_FALSE(fs::exists(folder / "o.C16"));
}

TEST_F(SiteCommandsTest, HelpOnEveryLevel)
{
    // Help that was asked for goes to stdout with 0, while the same usage text after a mistake
    // goes to stderr with 2.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"site", "--help"}, {"site", "set", "--help"}, {"image", "--help"}}) {
        auto result = run(args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out.rfind("usage: kvt16", 0), 0u) << result.out;
    }
}

} // namespace
} // namespace kvt::test
