// The customer-database commands, run in-process: listing, getting, adding, deleting and making
// folders, with the login and rights they need.

#include "cli/CliError.h"
#include "cli/DbCommands.h"
#include "cli/LoginCheck.h"
#include "database/CustomerDatabase.h"
#include "logins/LoginTableStore.h"
#include "util/Crc16.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;
using cli::runDbCommand;

struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Each test works in a temporary folder named after itself, so tests do not share a database. The
// commands run in this process, so the password set in the environment here is the one they find.
class DbCommands : public ::testing::Test {
protected:
    DbCommands()
    {
        folder = fs::temp_directory_path() /
                 ("kvt16-db-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run that was cut short may have left its folder behind, and several tests
        // count on a missing database.
        fs::remove_all(folder);
        fs::create_directories(folder);
        db = (folder / "kvt16i.cf").string();
        ::setenv("KVT16_PASSWORD", "DUSK", 1);
    }
    ~DbCommands() override
    {
        ::unsetenv("KVT16_PASSWORD");
        fs::remove_all(folder);
    }

    // As the command line maps outcomes to exit statuses.
    Ran run(std::vector<std::string> words)
    {
        words.push_back("--db");
        words.push_back(db);
        std::ostringstream out;
        std::ostringstream err;
        cli::Context context{out, err, {}, {}};
        Ran ran;
        // Handlers are tried in order, so the two special outcomes stand before the general one;
        // otherwise a usage error derived from std::exception would end with the status for a
        // failure.
        try {
            ran.exitCode = runDbCommand(words, context);
        } catch (const cli::HelpRequested&) {
            ran.exitCode = cli::kExitOk;
        } catch (const cli::UsageError& e) {
            err << e.what();
            ran.exitCode = cli::kExitUsage;
        } catch (const std::exception& e) {
            err << e.what();
            ran.exitCode = cli::kExitFailed;
        }
        ran.out = out.str();
        ran.err = err.str();
        return ran;
    }

    // Relies on the environment holding this login's password, as the constructor sets it.
    Ran asVizuz(std::vector<std::string> words)
    {
        words.insert(words.end(), {"--login", "vizuz"});
        return run(std::move(words));
    }

    fs::path file(const std::string& name, const std::string& content)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before its path is handed out.
        std::ofstream(folder / name, std::ios::binary) << content;
        return folder / name;
    }

    std::string read(const std::string& name)
    {
        std::ifstream in(folder / name, std::ios::binary);
        // Stream buffer iterators skip no white space and keep null bytes, which the byte
        // comparisons need. A missing file gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Adds a login "clerk" / "pw" holding only the given rights.
    void addClerk(std::initializer_list<Right> rights)
    {
        // Listing creates the database if there is none yet, so the open below finds one.
        run({"ls"});
        auto database = CustomerDatabase::open(db, {});
        // The stored table is loaded, extended and saved whole, so the logins already there keep
        // working.
        LoadedLoginTable logins = loadLoginTable(*database, {"Security", "kvt16i"}, DefaultLogin{});
        OperatorLogin clerk;
        clerk.name = "clerk";
        clerk.passwordHash = Crc16Text("pw");
        for (const Right right : rights)
            clerk.Rights[indexOf(right)] = 1;
        logins.table.append(clerk);
        saveLoginTable(*database, logins.table);
    }

    // The password is switched for this one command and then set back, so asVizuz still works
    // afterwards.
    Ran asClerk(std::vector<std::string> words)
    {
        ::setenv("KVT16_PASSWORD", "pw", 1);
        words.insert(words.end(), {"--login", "clerk"});
        Ran ran = run(std::move(words));
        ::setenv("KVT16_PASSWORD", "DUSK", 1);
        return ran;
    }

    fs::path folder;
    std::string db;
};

TEST_F(DbCommands, ListingAMissingDatabaseCreatesItAsAtFirstStart)
{
    const Ran ran = run({"ls"});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    // The last number of each entry may be any digits; names, order and sizes must match exactly.
    EXPECT_TRUE(std::regex_match(ran.out, std::regex("D Configurations\n"
                                                     "F default 18614 [0-9]+\n"
                                                     "D Events\n"
                                                     "D Languages\n"
                                                     "F preferences 348 [0-9]+\n")))
        << ran.out;
    EXPECT_TRUE(fs::exists(folder / "kvt16i.cf.bak"));
    EXPECT_EQ(run({"ls", "\\Configurations"}).out, "");
}

TEST_F(DbCommands, PutThenGetGivesTheBytesBack)
{
    // The length is given because the text holds a null byte, at which a plain literal would end:
    // 4 + 1 + 4 + 1 = 10 bytes.
    const std::string content("site\0data\x7F", 10);
    ASSERT_EQ(asVizuz({"put", "\\Configurations\\Smith", file("in.bin", content).string()}).exitCode, 0);
    // Only the first 11 characters are compared, up to the space after the size, as the number
    // behind it is not fixed. The path is in another case than the folder's name, and is found all
    // the same.
    EXPECT_EQ(run({"ls", "\\configurations"}).out.substr(0, 11), "F Smith 10 ");
    const Ran got = run({"get", "\\Configurations\\SMITH", "--out", (folder / "out.bin").string()});
    ASSERT_EQ(got.exitCode, 0) << got.err;
    EXPECT_EQ(read("out.bin"), content);

    // Names that differ only in case are the same entry, and put refuses to replace one.
    const Ran again = asVizuz({"put", "\\Configurations\\smith", file("other.bin", "x").string()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
    // Fetching the entry again shows that the refused put left the old bytes in place.
    run({"get", "\\Configurations\\Smith", "--out", (folder / "out.bin").string()});
    EXPECT_EQ(read("out.bin"), content);
}

TEST_F(DbCommands, CommandsThatOnlyReadLeaveTheFileAndItsBackupAlone)
{
    ASSERT_EQ(asVizuz({"put", "\\Configurations\\Smith", file("in.bin", "smith").string()}).exitCode, 0);
    const fs::path backup = folder / "kvt16i.cf.bak";
    // The put above may have made a backup; with it gone, a new one could only come from the
    // commands under test.
    fs::remove(backup);
    const std::string before = read("kvt16i.cf");
    const auto written = fs::last_write_time(db);
    EXPECT_EQ(run({"ls", "\\Configurations"}).out.substr(0, 8), "F Smith ");
    ASSERT_EQ(run({"get", "\\Configurations\\Smith", "--out", (folder / "out.bin").string()}).exitCode, 0);
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(read("kvt16i.cf"), before);
    EXPECT_EQ(fs::last_write_time(db), written);

    // A change backs the file up as it was first.
    ASSERT_EQ(asVizuz({"mkdir", "\\Configurations\\North"}).exitCode, 0);
    // The backup equals the bytes noted before the mkdir, so it was taken before the change was
    // written.
    EXPECT_EQ(read("kvt16i.cf.bak"), before);
}

TEST_F(DbCommands, FoldersAreMadeAndOnlyEntriesRemoved)
{
    ASSERT_EQ(asVizuz({"mkdir", "\\Configurations\\North"}).exitCode, 0);
    ASSERT_EQ(asVizuz({"put", "\\Configurations\\North\\Jones", file("j.bin", "jones").string()}).exitCode, 0);
    EXPECT_EQ(run({"ls", "\\Configurations"}).out, "D North\n");
    EXPECT_EQ(asVizuz({"mkdir", "\\Configurations\\north"}).exitCode, 1);
    // North is a folder, so rm refuses it, while the entry inside can be removed.
    EXPECT_EQ(asVizuz({"rm", "\\Configurations\\North"}).exitCode, 1);
    ASSERT_EQ(asVizuz({"rm", "\\Configurations\\North\\Jones"}).exitCode, 0);
    EXPECT_EQ(run({"ls", "\\Configurations\\North"}).out, "");
    EXPECT_EQ(asVizuz({"rm", "\\Configurations\\North\\Jones"}).exitCode, 1);
}

TEST_F(DbCommands, BadPathsAndNamesAreRefused)
{
    // run adds only the database path, so the cases that would change something carry their own
    // login and get as far as the path check.
    const struct {
        std::vector<std::string> words;
        const char* reason;
    } cases[] = {
        {{"ls", "\\Nowhere"}, "no such folder"},
        {{"ls", "\\default"}, "not a folder"},
        {{"get", "\\Configurations\\Nobody", "--out", "x"}, "no such entry"},
        {{"get", "\\Events", "--out", "x"}, "is a folder"},
        {{"mkdir", "\\Nowhere\\Sub", "--login", "vizuz"}, "no such folder"},
        {{"mkdir", "\\Configurations\\" + std::string(29, 'n'), "--login", "vizuz"}, "at most 28"},
        {{"mkdir", "\\Configurations\\a:b", "--login", "vizuz"}, "cannot hold"},
        {{"mkdir", "\\KVT16I", "--login", "vizuz"}, "root folder"},
        {{"rm", "\\", "--login", "vizuz"}, "names no entry"},
    };
    for (const auto& c : cases) {
        const Ran ran = run(c.words);
        EXPECT_EQ(ran.exitCode, 1) << c.words[1];
        EXPECT_NE(ran.err.find(c.reason), std::string::npos) << c.words[1] << ": " << ran.err;
    }
    // A get that fails must not leave an output file behind; the name is relative, so it would
    // land in the current folder.
    EXPECT_FALSE(fs::exists("x"));
}

TEST_F(DbCommands, ChangesNeedALoginWithTheRights)
{
    addClerk({Right::ViewConfiguration});
    const fs::path data = file("d.bin", "data");
    // A null reason marks the case that has to succeed.
    const struct {
        std::vector<std::string> words;
        const char* reason;
    } cases[] = {
        {{"put", "\\Configurations\\A", data.string()}, "needs a login"},
        {{"put", "\\Configurations\\A", data.string(), "--login", "nobody"}, "Incorrect Login or Password"},
        {{"mkdir", "\\Configurations\\B", "--login", "vizuz"}, nullptr},
    };
    for (const auto& c : cases) {
        const Ran ran = run(c.words);
        if (!c.reason) {
            EXPECT_EQ(ran.exitCode, 0) << ran.err;
            continue;
        }
        EXPECT_EQ(ran.exitCode, 1);
        EXPECT_NE(ran.err.find(c.reason), std::string::npos) << ran.err;
    }
    ::setenv("KVT16_PASSWORD", "wrong", 1);
    // A known login with a wrong password is refused too.
    EXPECT_EQ(run({"mkdir", "\\Configurations\\C", "--login", "vizuz"}).exitCode, 1);
    ::setenv("KVT16_PASSWORD", "DUSK", 1);

    // The clerk may only view, so the login itself succeeds and it is the missing right that stops
    // the put.
    const Ran put = asClerk({"put", "\\Configurations\\A", data.string()});
    EXPECT_EQ(put.exitCode, 1);
    EXPECT_NE(put.err.find("does not hold right 14 \"Change Configuration\""), std::string::npos) << put.err;
    EXPECT_EQ(asClerk({"mkdir", "\\Configurations\\D"}).exitCode, 1);
    EXPECT_EQ(asClerk({"rm", "\\Configurations\\B"}).exitCode, 1);
    // Of A, B, C and D only B was made, and the clerk's rm did not remove it.
    EXPECT_EQ(run({"ls", "\\Configurations"}).out, "D B\n");
}

TEST_F(DbCommands, TheLoginsAndDefaultsNeedTheRightsThatGuardThem)
{
    // The clerk holds the general rights to change and delete, so the refusals below come from the
    // further rights that guard these two root entries.
    addClerk({Right::ChangeConfiguration, Right::DeleteConfiguration});
    EXPECT_NE(asClerk({"rm", "\\preferences"}).err.find("right 18"), std::string::npos);
    EXPECT_NE(asClerk({"rm", "\\default"}).err.find("right 20"), std::string::npos);
    EXPECT_NE(asClerk({"put", "\\preferences", file("p.bin", "x").string()}).err.find("right 18"), std::string::npos);
    // Elsewhere the same names are ordinary entries.
    EXPECT_EQ(asClerk({"put", "\\Configurations\\default", file("c.bin", "x").string()}).exitCode, 0);
    EXPECT_EQ(asClerk({"rm", "\\Configurations\\default"}).exitCode, 0);
    // An operator who holds them may.
    EXPECT_EQ(asVizuz({"rm", "\\default"}).exitCode, 0);
}

TEST_F(DbCommands, WrongUsageIsExitTwo)
{
    // Unknown command, one path too many, no --out, no input file, no path, unknown option: each
    // is a usage error with status 2, apart from the 1 of a command that was understood but
    // failed.
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"frobnicate"}, {"ls", "a", "b"}, {"get", "\\default"}, {"put", "\\x"}, {"rm"}, {"ls", "--bogus"}})
        EXPECT_EQ(run(words).exitCode, 2) << words[0];
    EXPECT_EQ(run({"--help"}).exitCode, 0);
}

} // namespace
} // namespace kvt::test
