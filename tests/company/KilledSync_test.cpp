// A real `kvt16 sync` killed (SIGKILL) at points of a synchronisation, then run again: both sides
// end consistent, and everything is stored once.
//
// The points are exact, made on the server. The killed run's connection asks for synchronous
// commit (PostgresCluster::conninfoHoldingCommits), so each of its commits that wrote something
// waits, committed on the server and not yet acknowledged, until the test lets it go; a kill there
// is a transaction the server keeps and the program never learnt of. A table lock that the test
// takes, queued behind the program's own when need be, stops the program inside a statement
// instead: a kill there is a transaction the server rolls back.

#include "CompanyCommandsFixture.h"
#include "ProgramInBackground.h"

#include "history/HistoryExchange.h"

#include <libpq-fe.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

namespace kvt::test {
namespace {

// The killed run's commits that write, in order: its two records, its event file, the sites
// Adams and Jones changed cleanly, and Smith, changed meanwhile by another, kept as a conflict.
enum Commit { kNoCommit, kRecords, kEventFile, kAdams, kJones, kConflict };

struct KillPoint {
    const char* name;
    const char* serverAfterKill; // what the server keeps of the killed run (serverSummary())
    Commit killAt = kNoCommit;   // killed while this commit waits
    // Or killed when blocked by a lock on `table` taken while commit `lockAt` waits.
    const char* table = "";
    const char* mode = "";
    Commit lockAt = kNoCommit;
};

std::string pointName(const ::testing::TestParamInfo<KillPoint>& info) { return info.param.name; }
void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

constexpr auto kPatience = std::chrono::seconds(60);

// Polls `done` until it holds; false after kPatience.
bool waitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A table lock in a transaction of the test's own, asked for without waiting for it.
class TableLock {
public:
    TableLock(const std::string& conninfo, const std::string& table, const std::string& mode)
        : conn_(PQconnectdb(conninfo.c_str()))
    {
        PQclear(PQexec(conn_, "BEGIN"));
        // The table and the mode are the test's own words.
        PQsendQuery(conn_, ("LOCK TABLE " + table + " IN " + mode + " MODE").c_str());
    }
    ~TableLock() { release(); }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    int pid() const { return PQbackendPID(conn_); }

    // A lock still queued is given up; the transaction ends with the connection.
    void release()
    {
        if (!conn_)
            return;
        if (PQconsumeInput(conn_) && PQisBusy(conn_)) {
            char reason[256];
            PGcancel* cancel = PQgetCancel(conn_);
            PQcancel(cancel, reason, sizeof reason);
            PQfreeCancel(cancel);
        }
        while (PGresult* result = PQgetResult(conn_))
            PQclear(result);
        PQfinish(conn_);
        conn_ = nullptr;
    }

private:
    PGconn* conn_;
};

// What the program's server session is doing, as pg_stat_activity tells.
struct ProgramSession {
    int64_t pid = 0; // 0: no session
    std::string waitEvent;
    std::string transaction;
    std::string query;
    bool blockedByLock = false; // by the test's TableLock
};

class KilledSync : public CompanyCommands, public ::testing::WithParamInterface<KillPoint> {
protected:
    void SetUp() override
    {
        CompanyCommands::SetUp();
        watch_ = std::make_unique<PgConnection>(conninfo() + " application_name=kill_test");
        a_.emplace(laptop("a", "ANNA"));
        b_.emplace(laptop("b", "BOB"));
        Laptop& a = *a_;
        Laptop& b = *b_;

        // Both laptops start from Adams, Jones and Smith; Anna then changes Smith and adds Baker.
        for (const char* name : {"Adams", "Jones", "Smith"})
            a.newSite(name, {std::string("location=") + name + " 1"});
        a.sync();
        b.sync();
        a.editSite("Smith", {"location=Smith by Anna"});
        a.newSite("Baker", {"location=Baker 1"});
        a.recordRead("Baker");
        a.sync();

        // Bob's changes since, for his synchronisation that is killed.
        b.editSite("Adams", {"location=Adams by Bob"});
        b.editSite("Jones", {"location=Jones by Bob"});
        b.editSite("Smith", {"location=Smith by Bob"});
        b.recordRead("Adams");
        b.recordRead("Jones");
        std::ofstream(b.folder() / "smith.E16", std::ios::binary) << std::string(1794, '\x07');
        const ProgramResult put =
            runProgram({"db", "put", "\\Events\\Smith", "smith.E16", "--login", "vizuz"}, b.folder());
        ASSERT_EQ(put.exitCode, 0) << put.err;
    }

    std::string serverSummary()
    {
        return value(
            "SELECT (SELECT count(*) FROM history_record) || ' records, ' || (SELECT count(*) FROM event_file)"
            " || ' event files, ' || (SELECT string_agg(name || ' ' || version, ', ' ORDER BY name) FROM site)");
    }

    void TearDown() override
    {
        // A session left waiting in a commit by a failure would hold its locks until the end.
        watch_->run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                    " WHERE datname = current_database() AND application_name = 'kvt16'");
        CompanyCommands::TearDown();
    }

    // The activity is as it was when the statement began; the blocking is as it is when asked, so
    // it counts only when the activity shows the wait too.
    ProgramSession session(int lockPid)
    {
        const PgRows rows =
            watch_->run("SELECT pid, coalesce(wait_event, ''), coalesce(backend_xid::text, ''), query,"
                        " wait_event_type = 'Lock' AND $1 = ANY (pg_blocking_pids(pid)) FROM pg_stat_activity"
                        " WHERE datname = current_database() AND application_name = 'kvt16'"
                        " ORDER BY backend_start DESC LIMIT 1",
                        {lockPid});
        if (rows.empty())
            return {};
        return {rows.integer(0, 0), rows.text(0, 1), rows.text(0, 2), rows.text(0, 3), rows.flag(0, 4)};
    }

    bool waitsOnTable(int64_t pid, const std::string& table)
    {
        return !watch_
                    ->run("SELECT 1 FROM pg_locks WHERE pid = $1 AND NOT granted AND relation = $2::regclass",
                          {pid, table})
                    .empty();
    }

    bool sessionGone(int64_t pid)
    {
        return watch_->run("SELECT 1 FROM pg_stat_activity WHERE pid = $1", {pid}).empty();
    }

    // Runs Bob's synchronisation, letting its commits go one by one, and kills it at the point.
    void killAt(const KillPoint& point)
    {
        ProgramInBackground program(loggedIn({"sync"}, cluster.conninfoHoldingCommits(database)), b_->folder());
        ASSERT_NE(program.pid(), 0) << program.finish().err;
        std::unique_ptr<TableLock> lock;
        std::string released; // the transaction whose commit the test let go last
        int commits = 0;
        for (;;) {
            ProgramSession now;
            const bool stopped = waitUntil([&] {
                now = session(lock ? lock->pid() : 0);
                return program.ended() || (now.waitEvent == "SyncRep" && now.transaction != released) ||
                       now.blockedByLock;
            });
            ASSERT_TRUE(stopped) << "the program neither committed nor met the lock: " << now.query;
            ASSERT_FALSE(program.ended()) << "the program ended before its point: " << program.finish().err;
            if (now.blockedByLock) {
                // Waiting for the point's table; the activity's text may still show the statement
                // before while the new one waits in its parse, so the lock tells where it stands.
                EXPECT_TRUE(waitsOnTable(now.pid, point.table)) << now.query;
                program.kill(SIGKILL);
                EXPECT_EQ(program.finish().exitCode, -1);
                // The server rolls the statement's transaction back when it finds the program gone.
                lock->release();
                ASSERT_TRUE(waitUntil([&] { return sessionGone(now.pid); }));
                return;
            }
            ++commits;
            if (commits == point.lockAt) {
                lock = std::make_unique<TableLock>(conninfo(), point.table, point.mode);
                ASSERT_TRUE(waitUntil([&] {
                    return !watch_
                                ->run("SELECT 1 FROM pg_locks WHERE pid = $1 AND relation = $2::regclass",
                                      {lock->pid(), point.table})
                                .empty();
                }));
            }
            if (commits == point.killAt) {
                program.kill(SIGKILL);
                EXPECT_EQ(program.finish().exitCode, -1);
                // Ending the session completes the commit it waited in, unacknowledged.
                watch_->run("SELECT pg_terminate_backend($1)", {now.pid});
                ASSERT_TRUE(waitUntil([&] { return sessionGone(now.pid); }));
                return;
            }
            released = now.transaction;
            watch_->run("SELECT pg_cancel_backend($1)", {now.pid});
        }
    }

    // The laptop's sites are the company's current versions and its sync state says so; its
    // history holds exactly the company's records.
    void expectSameAsTheCompany(const Laptop& laptop)
    {
        SCOPED_TRACE(laptop.folder().filename().string());
        const SyncState state = SyncState::read(laptop.folder());
        std::map<std::string, LocalSiteFile> files;
        for (const LocalSiteFile& file : scanLocalSites(laptop.folder()))
            files[siteKey(file.name)] = file;
        const PgRows sites = watch_->run("SELECT name_key, version, configuration FROM site ORDER BY name_key");
        ASSERT_EQ(static_cast<size_t>(sites.size()), files.size());
        for (int r = 0; r < sites.size(); ++r) {
            const std::string key = sites.text(r, 0);
            ASSERT_TRUE(files.count(key)) << key;
            ASSERT_TRUE(state.sites.count(key)) << key;
            EXPECT_EQ(state.sites.at(key).version, sites.integer(r, 1)) << key;
            EXPECT_EQ(state.sites.at(key).digest, files[key].digest) << key;
            EXPECT_EQ(loadLocalSite(files[key]).configuration, sites.bytes(r, 2)) << key;
        }

        std::multiset<std::string> company;
        const PgRows uids = watch_->run("SELECT uid FROM history_record");
        for (int r = 0; r < uids.size(); ++r)
            company.insert(uids.text(r, 0));
        std::multiset<std::string> here;
        HistoryDatabase history(laptop.folder() / HistoryDatabase::kFileName, kSomeTime);
        for (const HistoryRecord& record : history.list())
            here.insert(recordUid(history, record.id).value_or("none"));
        EXPECT_EQ(here, company);
    }

    std::unique_ptr<PgConnection> watch_;
    std::optional<Laptop> a_; // Anna's, synchronised in this process
    std::optional<Laptop> b_; // Bob's, whose kvt16 sync is killed
};

TEST_P(KilledSync, TheNextSyncCompletesItStoringEverythingOnce)
{
    killAt(GetParam());
    if (HasFatalFailure())
        return;
    Laptop& a = *a_;
    Laptop& b = *b_;
    EXPECT_EQ(serverSummary(), GetParam().serverAfterKill);
    // What the kill left here is readable.
    EXPECT_NO_THROW(SyncState::read(b.folder()));
    EXPECT_NO_THROW(b.history());

    const ProgramResult again = kvt16(b, {"sync"});
    EXPECT_TRUE(again.exitCode == 0 || again.exitCode == 3) << again.err;
    EXPECT_EQ(again.err, "");
    const ProgramResult settled = kvt16(b, {"sync"});
    EXPECT_EQ(settled.exitCode, 0) << settled.err;
    EXPECT_EQ(settled.out, "up: 0 records, 0 sites; down: 0 sites, 0 records; conflicts: 0\n");

    // Anna's read, Bob's two and Bob's version of Smith kept as the one conflict, once each.
    EXPECT_EQ(value("SELECT count(*) FILTER (WHERE NOT conflict) || ' ' || count(*) FILTER (WHERE conflict)"
                    " FROM history_record"),
              "3 1");
    EXPECT_EQ(value("SELECT string_agg(site || ' ' || operator || ' ' || length(bytes), ', ') FROM event_file"),
              "Smith vizuz 1794");
    EXPECT_EQ(value("SELECT string_agg(name || ' ' || version || ' ' || location, ', ' ORDER BY name) FROM site"),
              "Adams 2 Adams by Bob, Baker 1 Baker 1, Jones 2 Jones by Bob, Smith 2 Smith by Anna");
    EXPECT_EQ(value("SELECT count(*) FROM site_version"), "7");
    EXPECT_EQ(value("SELECT count(*) FROM reservation"), "0");

    const SyncReport other = a.sync();
    EXPECT_EQ(other.sitesDown, 2u);
    EXPECT_EQ(other.recordsDown, 3u);
    EXPECT_TRUE(other.conflicts.empty());
    expectSameAsTheCompany(a);
    expectSameAsTheCompany(b);
}

// What the server holds after a kill: a commit the program waited in is kept, though the program
// never learnt of it; a transaction it was inside is gone.
constexpr const char* kRecordsStored = "3 records, 0 event files, Adams 1, Baker 1, Jones 1, Smith 2";
constexpr const char* kEventFileStored = "3 records, 1 event files, Adams 1, Baker 1, Jones 1, Smith 2";
constexpr const char* kCleanSitesStored = "3 records, 1 event files, Adams 2, Baker 1, Jones 2, Smith 2";
constexpr const char* kConflictStored = "4 records, 1 event files, Adams 2, Baker 1, Jones 2, Smith 2";

INSTANTIATE_TEST_SUITE_P(AtEachPoint, KilledSync,
                         ::testing::Values(KillPoint{"RecordsStoredNotAcknowledged", kRecordsStored, kRecords},
                                           KillPoint{"InsideTheEventFileTransaction", kRecordsStored, kNoCommit,
                                                     "event_file", "EXCLUSIVE", kRecords},
                                           KillPoint{"EventFileStoredNotAcknowledged", kEventFileStored, kEventFile},
                                           KillPoint{"InsideTheFirstSitesTransaction", kEventFileStored, kNoCommit,
                                                     "site_version", "EXCLUSIVE", kEventFile},
                                           KillPoint{"SecondSiteStoredNotAcknowledged", kCleanSitesStored, kJones},
                                           KillPoint{"ConflictStoredNotAcknowledged", kConflictStored, kConflict},
                                           KillPoint{"WhileReadingTheSites", kConflictStored, kNoCommit, "site",
                                                     "ACCESS EXCLUSIVE", kConflict},
                                           KillPoint{"WhileReadingTheHistory", kConflictStored, kNoCommit,
                                                     "history_record", "ACCESS EXCLUSIVE", kConflict}),
                         pointName);

} // namespace
} // namespace kvt::test
