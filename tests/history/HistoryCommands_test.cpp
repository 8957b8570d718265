// `kvt16 history ...` and the records that `kvt16 panel read|write|clock --set` leave, against
// `kvt16 sim` over a pseudo-terminal.

#include "PanelFixture.h"

#include "HistoryFixture.h"
#include "database/CustomerDatabase.h"
#include "history/ConfigurationSnapshot.h"
#include "history/HistoryDatabase.h"
#include "logins/LoginTableStore.h"
#include "util/Crc16.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <regex>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The edits as given to `site set`, and the lines the history reports for them. The old values, 0
// and 1, are those the first read brings from the simulated panel.
const Strings kEdits = {"Zone_Class[2].EntryDelay=30", "Zone_Class[4].VoiceMessage=17"};
const Strings kEditedLines = {"Zone_Class[2].EntryDelay: 0 -> 30", "Zone_Class[4].VoiceMessage: 1 -> 17"};

// A final newline adds no empty entry, so empty output gives an empty list.
Strings linesOf(const std::string& text)
{
    Strings lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs the program in the fixture's folder, so the history left by one command is what the next
// one reads.
class HistoryCommands : public PanelFixture {
protected:
    // Puts the command word in front and the login at the end, so a test states just the part it
    // is about.
    ProgramResult history(std::vector<std::string> words)
    {
        words.insert(words.begin(), "history");
        words.insert(words.end(), {"--login", "VIZUZ"});
        return runProgram(words, folder);
    }
    fs::path historyFile() const { return folder / HistoryDatabase::kFileName; }
    // The part of `history show` after its header: the changed fields.
    Strings shownChanges(const std::string& id)
    {
        const Strings lines = linesOf(history({"show", id}).out);
        const auto header =
            std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("changes: ", 0) == 0; });
        // Without a header the result is a marker line and not an empty list, so a failed command
        // cannot pass for a record with no changes.
        return header == lines.end() ? Strings{"no header"} : Strings(header + 1, lines.end());
    }
};

TEST_F(HistoryCommands, AReadAnEditAWriteAndASecondReadLeaveThreeConfigurations)
{
    makeSite("Smith.C16");
    startSim();
    // The output replaces the site file itself, so the edits below start from what the panel
    // holds. This read becomes record 1.
    ASSERT_EQ(panel("read", "Smith.C16", {"--out", "Smith.C16"}).exitCode, 0);
    Strings set{"site", "set", "Smith.C16"};
    set.insert(set.end(), kEdits.begin(), kEdits.end());
    set.insert(set.end(), {"--login", "VIZUZ"});
    ASSERT_EQ(runProgram(set, folder).exitCode, 0);
    const ProgramResult written = panel("write", "Smith.C16");
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // A history that cannot be kept does not change the exit status, so the error output has to be
    // searched as well.
    EXPECT_EQ(written.err.find("history"), std::string::npos) << written.err;
    ASSERT_EQ(panel("read", "Smith.C16", {"--out", "again.C16"}).exitCode, 0);

    const ProgramResult listed = history({"ls"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::string time = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)";
    // The whole output must match, newest record first. The write shows 2 changes against the read
    // before it, and the second read shows 0 because the panel returns what was written.
    EXPECT_TRUE(std::regex_match(listed.out, std::regex("3  " + time +
                                                        "  read  VIZUZ  Smith  0 changes\n"
                                                        "2  " +
                                                        time +
                                                        "  write  VIZUZ  Smith  2 changes\n"
                                                        "1  " +
                                                        time + "  read  VIZUZ  Smith  0 changes\n")))
        << listed.out;
    EXPECT_EQ(shownChanges("2"), kEditedLines);
    EXPECT_EQ(shownChanges("3"), Strings{});
    // Comparing 1 with 3 passes over the write, yet both edits appear, since record 3 is the
    // panel's own answer after it.
    const ProgramResult compared = history({"diff", "1", "3"});
    EXPECT_EQ(compared.exitCode, 0);
    EXPECT_EQ(linesOf(compared.out), kEditedLines);

    const auto json = nlohmann::json::parse(history({"show", "2", "--json"}).out);
    EXPECT_EQ(json["kind"], "write");
    EXPECT_EQ(json["site"], "Smith");
    EXPECT_EQ(json["version"], 620);
    EXPECT_EQ(json["changes"], 2);
    EXPECT_EQ(json["changedFields"], nlohmann::json(kEditedLines));
    // The write's block checks are compared with those of the site read back afterwards, which
    // ties the record to what the panel then held.
    EXPECT_EQ(json["checks"], nlohmann::json(loadSite("again.C16")->details.blockChecks));

    // The write's configuration, in either format, loads as the site that was written.
    auto writtenSite = loadSite("Smith.C16");
    // The suffix of the output name chooses the format. The files are loaded and compared as
    // sites, so both can be held against the same original.
    for (const char* name : {"got.x16", "got.C16"}) {
        const ProgramResult got = history({"get", "2", "--out", name});
        ASSERT_EQ(got.exitCode, 0) << got.err;
        auto loaded = loadSite(name);
        EXPECT_EQ(configurationChanges(loaded->details, loaded->panel, writtenSite->details, writtenSite->panel),
                  Strings{})
            << name;
        EXPECT_EQ(loaded->details.securityCode, writtenSite->details.securityCode);
    }
}

TEST_F(HistoryCommands, AClockSettingIsRecordedWithoutAConfiguration)
{
    makeSite("Jones.x16");
    startSim();
    ASSERT_EQ(panel("clock", "Jones.x16", {"--set"}).exitCode, 0);
    // The name matches without regard to case: "jones" finds Jones. With a single record the
    // output is one JSON object and can be parsed whole.
    const ProgramResult listed = history({"ls", "--site", "jones", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto json = nlohmann::json::parse(listed.out);
    EXPECT_EQ(json["kind"], "clock");
    EXPECT_EQ(json["configuration"], false);

    // The record exists but has nothing to export, so the command must fail before it creates the
    // output file.
    const ProgramResult got = history({"get", "1", "--out", "x.C16"});
    EXPECT_EQ(got.exitCode, 1);
    EXPECT_EQ(got.err, "kvt16: history record 1 kept no configuration\n");
    EXPECT_FALSE(fs::exists(folder / "x.C16"));
    // A site without records gives an empty listing, not an error text on the output.
    EXPECT_EQ(history({"ls", "--site", "Smith"}).out, "");
}

// A history that cannot be kept changes neither the read's file nor its exit status.
TEST_F(HistoryCommands, AHistoryThatCannotBeKeptLeavesTheTransferAlone)
{
    makeSite("Smith.C16");
    startSim();
    // The first read creates the history file that the steps below make unusable in three ways:
    // read-only, locked and damaged.
    ASSERT_EQ(panel("read", "Smith.C16", {"--out", "first.C16"}).exitCode, 0);
    const std::string notKept = "kvt16: history not kept: " + historyFile().string() + ": ";

    // Replaces the file's whole mode, so it can still be opened but not written. Permission bits
    // do not bind the superuser, so this step depends on running under an ordinary account.
    fs::permissions(historyFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ProgramResult read = panel("read", "Smith.C16", {"--out", "readOnly.C16"});
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_TRUE(fs::exists(folder / "readOnly.C16"));
    EXPECT_NE(read.err.find(notKept + "attempt to write a readonly database\n"), std::string::npos) << read.err;
    fs::permissions(historyFile(), fs::perms::owner_write, fs::perm_options::add);

    {
        // Another program holding the file's write lock.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(historyFile().c_str(), &other), SQLITE_OK);
        // The transaction is never committed; closing the connection rolls it back and frees the
        // file for the steps that follow.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        read = panel("read", "Smith.C16", {"--out", "locked.C16"});
        sqlite3_close(other);
    }
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_TRUE(fs::exists(folder / "locked.C16"));
    EXPECT_NE(read.err.find(notKept + "database is locked\n"), std::string::npos) << read.err;

    // A leftover write-ahead log could still hold pages of the old database, so both companions go
    // before the main file is overwritten.
    for (const char* companion : {"history.sqlite-wal", "history.sqlite-shm"})
        fs::remove(folder / companion);
    // A run of x has no SQLite header, so the file is refused as "not a database" as soon as it is
    // read.
    std::ofstream(historyFile(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    // Unlike the two cases before, the damaged file is moved aside under a name with date and
    // time, and the history carries on in a new one.
    read = panel("read", "Smith.C16", {"--out", "garbage.C16"});
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_TRUE(fs::exists(folder / "garbage.C16"));
    EXPECT_TRUE(
        std::regex_search(read.err, std::regex("kvt16: the history file .*history.sqlite was damaged \\(file is "
                                               "not a database\\); it was kept as .*history.sqlite.damaged-"
                                               "\\d{8}-\\d{6} and a new one started\n")))
        << read.err;
    // The new file holds the read that found the old one damaged.
    EXPECT_EQ(linesOf(history({"ls"}).out).size(), 1u);
}

TEST_F(HistoryCommands, TheFullCheckPassesASoundFileAndSetsADamagedOneAside)
{
    ASSERT_EQ(history({"ls"}).exitCode, 0); // the first start makes the database
    // Enough records to spread the file over many pages, with a marker text by which one of them
    // can be found and spoiled.
    recordClockSettings(folder, 400, "NEEDLE");
    const ProgramResult sound = history({"check"});
    EXPECT_EQ(sound.exitCode, 0) << sound.err;
    EXPECT_EQ(sound.out, historyFile().string() + ": sound\n");

    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(historyFile().c_str(), &other), SQLITE_OK);
        // Moves everything from the write-ahead log into the main file and empties the log.
        // Otherwise the marker might not be in the main file yet, or a good copy of its page could
        // still be read from the log.
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }
    // The spoiled page must come after the second, or opening the file would already meet the
    // damage.
    ASSERT_GT(spoilPageHolding(historyFile(), "NEEDLE"), 2);
    // Opening reads only the first pages: the damage shows when a listing reads it.
    const ProgramResult listed = history({"ls"});
    // A listing reports the damage and points to the check, but leaves the file where it is.
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_NE(listed.err.find("is damaged (database disk image is malformed); kvt16 history check sets it aside"),
              std::string::npos)
        << listed.err;
    const ProgramResult damaged = history({"check"});
    // The check still ends with 1 although it has set the file aside: its findings go to the
    // output and the move to the error output. The next check meets the new file and passes.
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_FALSE(damaged.out.empty());
    EXPECT_TRUE(std::regex_search(damaged.err, std::regex("kvt16: the history file .*history.sqlite was damaged "
                                                          "\\(.*\\); it was kept as .*history.sqlite.damaged-"
                                                          "\\d{8}-\\d{6} and a new one started\n")))
        << damaged.err;
    EXPECT_EQ(history({"check"}).exitCode, 0);
}

TEST_F(HistoryCommands, ViewingNeedsTheRightsThatLoadingNeeds)
{
    makeSite("Smith.C16");
    ASSERT_EQ(history({"ls"}).exitCode, 0); // the first start makes the database
    {
        // The block closes the test's own connection before the program opens the same database.
        auto database = CustomerDatabase::open((folder / CustomerDatabase::kFileName).string(), {});
        LoadedLoginTable logins = loadLoginTable(*database, {"Security", "kvt16i"}, DefaultLogin{});
        // Each login holds a single right, so the difference between the two results comes from
        // that right alone.
        for (const auto& [name, right] :
             {std::pair{"viewer", Right::ViewConfiguration}, std::pair{"uploader", Right::UploadToPanel}}) {
            OperatorLogin login;
            login.name = name;
            // The table stores a checksum of the password, and the program receives the matching
            // plain text through KVT16_PASSWORD.
            login.passwordHash = Crc16Text("pw");
            login.Rights[indexOf(right)] = 1;
            logins.table.append(login);
        }
        saveLoginTable(*database, logins.table);
    }
    ::setenv("KVT16_PASSWORD", "pw", 1);
    // These runs bypass history(), which would add its own login. The last one names no login at
    // all and is refused too.
    EXPECT_EQ(runProgram({"history", "ls", "--login", "viewer"}, folder).exitCode, 0);
    const ProgramResult refused = runProgram({"history", "ls", "--login", "uploader"}, folder);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("does not hold right 13"), std::string::npos) << refused.err;
    EXPECT_EQ(runProgram({"history", "ls"}, folder).exitCode, 1);
}

TEST_F(HistoryCommands, WrongUsageIsRefused)
{
    // Status 2 means the words themselves are not acceptable: an id that is not a number from 1
    // up, a missing argument, a suffix that is not a site format, an unknown command. Status 1
    // means a well-formed request for a record that this empty history does not have.
    const struct {
        Strings words;
        int exitCode;
    } cases[] = {
        {{"show", "first"}, 2}, {{"show", "0"}, 2}, {{"get", "1"}, 2},  {{"get", "1", "--out", "x.txt"}, 2},
        {{"diff", "1"}, 2},     {{"rm", "1"}, 2},   {{"show", "7"}, 1}, {{"diff", "1", "2"}, 1},
    };
    for (const auto& c : cases) {
        const ProgramResult r = history(c.words);
        // The message prints the first two words, so every row needs at least two.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.words[0] << " " << c.words[1] << ": " << r.err;
    }
}

} // namespace
} // namespace kvt::test
