// The history file: damaged, read-only, locked, of an older or newer version, written by two
// programs at once. A record that cannot be kept is a failure text, never an exception.

#include "HistoryFixture.h"

#include "history/HistoryError.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// A raw connection of the test's own, as another program would hold it.
class OtherConnection {
public:
    // SQLite creates the file when it is not there, which lets a test lay down a file of another
    // version before the history has ever opened it.
    explicit OtherConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherConnection() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Returns SQLite's result code instead of asserting, since some tests expect a refusal.
    // Several statements separated by semicolons run in turn, up to the first that fails.
    int execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    std::string text(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        std::string value;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Without this the statement would keep sqlite3_close from closing the connection. After a
        // failed prepare the pointer is null, and finalizing null does nothing.
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

class HistoryFile : public HistoryFixture {
protected:
    // Goes through the programs' entry and hands the outcome back unjudged, unlike the fixture's
    // record(), which expects success. The transfer is a Read, so it brings a configuration, and
    // its time is always kSomeTime, which fixes the suffix in the name of a file set aside.
    HistoryOutcome tryRecord(const std::string& siteName = "Smith")
    {
        return recordCompletedTransfer(folder.path(), transfer(TransferKind::Read, siteName), site->details,
                                       &site->panel);
    }
    std::vector<fs::path> filesBesideHistory() const
    {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<TestSite> site = factorySite();
};

TEST_F(HistoryFile, IsInWriteAheadLogModeWithTheCurrentSchema)
{
    ASSERT_TRUE(tryRecord().kept());
    OtherConnection other(historyFile());
    EXPECT_EQ(other.text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(other.text("PRAGMA user_version"), "3");
}

struct Damage {
    const char* name;
    std::vector<uint8_t> (*spoil)(std::vector<uint8_t> goodFile);
};

// Each entry has to be damage that opening notices, because the test expects the very next record
// to land in a new file. Damage that opening passes over has its own test further down.
const Damage kDamages[] = {
    {"Garbage", [](std::vector<uint8_t>) { return std::vector<uint8_t>(5000, 0xA5); }},
    {"HeaderOverwritten",
     [](std::vector<uint8_t> bytes) {
         // The first 100 bytes of a SQLite file are its header. The pages after it stay good, yet
         // SQLite no longer takes the file for a database.
         std::fill(bytes.begin(), bytes.begin() + 100, uint8_t{0x5A});
         return bytes;
     }},
    {"SchemaPageOverwritten",
     [](std::vector<uint8_t> bytes) {
         // Page 1 past the file header: the schema's b-tree, which opening reads.
         std::fill(bytes.begin() + 100, bytes.begin() + 4096, uint8_t{0xFF});
         return bytes;
     }},
    {"PagesOverwritten",
     [](std::vector<uint8_t> bytes) {
         // Page 2 onwards: the tables' b-tree pages.
         std::fill(bytes.begin() + 4096, bytes.end(), uint8_t{0xFF});
         return bytes;
     }},
};

class DamagedHistoryFile : public HistoryFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedHistoryFile, IsSetAsideWholeAndANewOneStarted)
{
    ASSERT_TRUE(tryRecord().kept());
    {
        // Everything in the main file, so the damage is all there is; the last connection to
        // close removes the emptied log.
        OtherConnection other(historyFile());
        ASSERT_EQ(other.execute("PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
    }
    const auto damaged = GetParam().spoil(ScratchFolder::read(historyFile()));
    ScratchFolder::write(historyFile(), damaged);

    const HistoryOutcome outcome = tryRecord();
    EXPECT_TRUE(outcome.kept()) << outcome.failure;
    // In the old file this would have been record 2; number 1 shows that the numbering began again
    // in a new file.
    EXPECT_EQ(outcome.recordId, 1);
    // The suffix is the transfer's time, kSomeTime or 1,700,000,000 seconds after the epoch,
    // written out in UTC as day and time of day.
    const fs::path aside = folder / "history.sqlite.damaged-20231114-221320";
    EXPECT_EQ(ScratchFolder::read(aside), damaged);
    EXPECT_EQ(outcome.messages(), std::vector<std::string>{outcome.notice});
    EXPECT_NE(outcome.notice.find("was damaged"), std::string::npos) << outcome.notice;
    EXPECT_NE(outcome.notice.find(aside.string()), std::string::npos) << outcome.notice;
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedHistoryFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryFile, ASecondDamagedFileInTheSameSecondGetsANameOfItsOwn)
{
    // The first round leaves a good new history behind, which the second round overwrites with
    // different garbage. Both records carry the same time, so both damaged files want the same
    // name and the later one gets "-2" added.
    for (const uint8_t fill : {0x11, 0x33}) {
        ScratchFolder::write(historyFile(), std::vector<uint8_t>(3000, fill));
        ASSERT_TRUE(tryRecord().kept());
    }
    EXPECT_EQ(ScratchFolder::read(folder / "history.sqlite.damaged-20231114-221320"), std::vector<uint8_t>(3000, 0x11));
    EXPECT_EQ(ScratchFolder::read(folder / "history.sqlite.damaged-20231114-221320-2"),
              std::vector<uint8_t>(3000, 0x33));
}

TEST_F(HistoryFile, AReadOnlyFileIsNotWrittenButCanBeListed)
{
    ASSERT_TRUE(tryRecord().kept());
    // SQLite opens a write-protected file for reading only, so the attempt fails at the write and
    // not at the opening. These bits do not hold back a process running as root, so the test needs
    // an ordinary user.
    fs::permissions(historyFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = ScratchFolder::read(historyFile());

    const HistoryOutcome outcome = tryRecord();
    EXPECT_FALSE(outcome.kept());
    EXPECT_EQ(outcome.messages(), std::vector<std::string>{"history not kept: " + historyFile().string() +
                                                           ": attempt to write a readonly database"});
    EXPECT_EQ(ScratchFolder::read(historyFile()), before);
    EXPECT_EQ(HistoryDatabase(historyFile(), kSomeTime).list().size(), 1u);
}

TEST_F(HistoryFile, ALockHeldByAnotherProgramFailsTheRecordAndIsWaitedForNoLonger)
{
    SiteHistory history(folder.path());
    ASSERT_TRUE(history.record(transfer(TransferKind::Read, "Smith"), site->details, &site->panel).kept());
    OtherConnection other(historyFile());
    // In write-ahead log mode this shuts out other writers but not readers, so it is the write
    // that has to wait.
    ASSERT_EQ(other.execute("BEGIN EXCLUSIVE"), SQLITE_OK);

    const auto start = std::chrono::steady_clock::now();
    const HistoryOutcome locked = history.record(transfer(TransferKind::Write, "Smith"), site->details, &site->panel);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(locked.kept());
    EXPECT_NE(locked.failure.find("database is locked"), std::string::npos) << locked.failure;
    EXPECT_LT(waited, HistoryDatabase::kBusyWait + std::chrono::seconds(2));

    // Once the lock is gone the same history records again.
    ASSERT_EQ(other.execute("ROLLBACK"), SQLITE_OK);
    const HistoryOutcome later = history.record(transfer(TransferKind::Write, "Smith"), site->details, &site->panel);
    // Number 2, not 3: the attempt that met the lock used up no number.
    EXPECT_EQ(later.recordId, 2) << later.failure;
}

TEST_F(HistoryFile, AFileOfANewerProgramIsLeftAlone)
{
    {
        OtherConnection other(historyFile());
        ASSERT_EQ(other.execute("CREATE TABLE future (x); PRAGMA user_version = 7"), SQLITE_OK);
    }
    const HistoryOutcome outcome = tryRecord();
    EXPECT_FALSE(outcome.kept());
    EXPECT_NE(outcome.failure.find("newer program (schema version 7)"), std::string::npos) << outcome.failure;
    // The single name shows two things: the file was not set aside as damaged, and no log was left
    // beside it.
    EXPECT_EQ(filesBesideHistory(), std::vector<fs::path>{"history.sqlite"});
}

// The first schema, as the first release wrote it.
const char* const kVersion1File = R"(
    CREATE TABLE transfer_record (
        id INTEGER PRIMARY KEY AUTOINCREMENT, time_utc INTEGER NOT NULL, operator TEXT NOT NULL,
        kind TEXT NOT NULL CHECK (kind IN ('read', 'write', 'update', 'clock', 'events')),
        site TEXT NOT NULL COLLATE NOCASE, location TEXT NOT NULL, panel_version INTEGER NOT NULL,
        check1 INTEGER NOT NULL, check2 INTEGER NOT NULL, check3 INTEGER NOT NULL,
        check4 INTEGER NOT NULL, check5 INTEGER NOT NULL);
    CREATE TABLE configuration (record_id INTEGER PRIMARY KEY REFERENCES transfer_record (id),
                                exchange_bytes BLOB NOT NULL);
    CREATE TABLE changed_field (record_id INTEGER NOT NULL REFERENCES transfer_record (id),
                                position INTEGER NOT NULL, line TEXT NOT NULL,
                                PRIMARY KEY (record_id, position)) WITHOUT ROWID;
    INSERT INTO transfer_record VALUES (1, 1600000000, 'OLD', 'write', 'Smith', 'Shop', 612, 1, 2, 3, 4, 5);
    INSERT INTO changed_field VALUES (1, 0, 'Zone_Class[2].EntryDelay: 20 -> 30');
    INSERT INTO changed_field VALUES (1, 1, 'Zone_Class[3].EntryDelay: 20 -> 40');
    PRAGMA user_version = 1;)";

TEST_F(HistoryFile, AFileOfTheFirstVersionIsMigrated)
{
    {
        OtherConnection other(historyFile());
        ASSERT_EQ(other.execute(kVersion1File), SQLITE_OK);
    }
    HistoryDatabase history(historyFile(), kSomeTime);
    const auto records = history.list("Smith");
    ASSERT_EQ(records.size(), 1u);
    // The first schema has no count of its own; the 2 comes from the two changed_field rows
    // inserted for record 1.
    EXPECT_EQ(records[0].changeCount, 2);
    EXPECT_EQ(records[0].facts.operatorName, "OLD");
    EXPECT_EQ(records[0].facts.panelChecks, (BlockChecks{1, 2, 3, 4, 5}));
    EXPECT_EQ(history.changes(1).size(), 2u);
    EXPECT_FALSE(history.opening().damagedKeptAs);

    OtherConnection other(historyFile());
    EXPECT_EQ(other.text("PRAGMA user_version"), "3");
    EXPECT_EQ(other.text("SELECT name FROM sqlite_master WHERE name = 'transfer_record_by_site'"),
              "transfer_record_by_site");
    // Nothing in the first schema forbids this on a raw connection, where SQLite leaves foreign
    // keys unchecked by default, so the refusal comes from what the migration added.
    EXPECT_NE(other.execute("DELETE FROM transfer_record"), SQLITE_OK);
    // Records made before ids existed get one each, as unique as those of new records.
    EXPECT_EQ(other.text("SELECT length(uid) FROM record_identity WHERE record_id = 1"), "32");
    EXPECT_NE(other.execute("UPDATE record_identity SET uid = 'x'"), SQLITE_OK);
}

// Two processes, each appending its records one transaction at a time to the same site.
TEST_F(HistoryFile, TwoProgramsRecordingAtOnceLoseNothing)
{
    constexpr int kEach = 40;
    // Runs in the child only and never returns: _exit ends the process without running
    // destructors, so the child neither goes on with the other tests nor tears down the fixture
    // that its parent is still using.
    auto recorder = [this](const std::string& operatorName) {
        // Opened after the fork, because a SQLite connection must not be carried into a child
        // process.
        SiteHistory history(folder.path());
        for (int n = 0; n < kEach; ++n) {
            CompletedTransfer t = transfer(TransferKind::Write, "Smith");
            t.operatorName = operatorName;
            if (!history.record(t, site->details, &site->panel).kept())
                ::_exit(1);
        }
        ::_exit(0);
    };
    std::vector<pid_t> children;
    for (const char* name : {"FIRST", "SECOND"}) {
        const pid_t child = ::fork();
        if (child == 0)
            recorder(name);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const auto records = HistoryDatabase(historyFile(), kSomeTime).list();
    ASSERT_EQ(records.size(), 2u * kEach);
    std::map<std::string, int> perOperator;
    std::set<int64_t> ids;
    for (const auto& r : records) {
        ++perOperator[r.facts.operatorName];
        ids.insert(r.id);
    }
    EXPECT_EQ(perOperator, (std::map<std::string, int>{{"FIRST", kEach}, {"SECOND", kEach}}));
    EXPECT_EQ(ids.size(), 2u * kEach);
    // Eighty different numbers with 80 as the highest are exactly 1 to 80, so no transaction left
    // a gap.
    EXPECT_EQ(*ids.rbegin(), 2 * kEach);
    // The file was made whole: no rollback journal, no half-made file left beside it.
    for (const fs::path& name : filesBesideHistory())
        EXPECT_EQ(name.string().rfind("history.sqlite", 0), 0u) << name;
    // SQLite keeps -wal and -shm beside a file in this mode while it is in use, so they are
    // allowed here but not required.
    for (const fs::path& name : filesBesideHistory())
        EXPECT_TRUE(name == "history.sqlite" || name == "history.sqlite-wal" || name == "history.sqlite-shm") << name;
}

// Opening reads the header and the schema only, so that it costs the same at any size. Damage in
// a record's page is found by SQLite when the page is read, and by the full check.
TEST_F(HistoryFile, DamageBeyondWhatOpeningReadsIsFoundWhenReadAndByTheFullCheck)
{
    // Of the records counted from 0 to 399, number 200 is the middle one and alone has NEEDLE as
    // its operator, so the marker leads to that record.
    recordClockSettings(folder.path(), 400, "NEEDLE");
    {
        OtherConnection other(historyFile());
        ASSERT_EQ(other.execute("PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
    }
    // The page that holds the middle record, far from the first pages and the newest records.
    ASSERT_GT(spoilPageHolding(historyFile(), "NEEDLE"), 2);
    const auto bytes = ScratchFolder::read(historyFile());

    SiteHistory history(folder.path());
    // This reference is used only up to the check, which puts another file in place; after that
    // the database is asked for again.
    HistoryDatabase& opened = history.database(kSomeTime);
    EXPECT_FALSE(opened.opening().damagedKeptAs);
    // Listing has to read the spoiled page. It throws instead of returning just the records it
    // could still reach.
    EXPECT_THROW(opened.list(), HistoryDamaged);

    const HistoryCheck check = history.check(kSomeTime);
    ASSERT_FALSE(check.problems.empty());
    const fs::path aside = folder / "history.sqlite.damaged-20231114-221320";
    EXPECT_EQ(ScratchFolder::read(aside), bytes);
    EXPECT_NE(check.notice.find("was damaged"), std::string::npos) << check.notice;
    EXPECT_NE(check.notice.find(aside.string()), std::string::npos) << check.notice;
    // The new file that took its place is sound and empty.
    EXPECT_TRUE(history.check(kSomeTime).problems.empty());
    EXPECT_TRUE(history.database(kSomeTime).list().empty());
}

// The counterpart of the test above: a full check that reported too much would set a good history
// aside. The record listed at the end shows that the file stayed in place.
TEST_F(HistoryFile, TheFullCheckFindsASoundFileSoundAndLeavesIt)
{
    ASSERT_TRUE(tryRecord().kept());
    SiteHistory history(folder.path());
    const HistoryCheck check = history.check(kSomeTime);
    EXPECT_TRUE(check.problems.empty());
    EXPECT_TRUE(check.notice.empty());
    EXPECT_EQ(history.database(kSomeTime).list().size(), 1u);
}

} // namespace
} // namespace kvt::test
