// Synchronising data folders with a company database on a real PostgreSQL server.

#include "CompanyFixture.h"

#include "company/CompanySites.h"
#include "company/Reservations.h"
#include "history/HistoryQueries.h"

#include <map>

namespace kvt::test {
namespace {

using Sync = CompanyTest;

// The laptops take turns, a, b, a, because the first one synchronises before the other's site has
// reached the server and needs another run to get it.
TEST_F(Sync, TwoLaptopsEditingDifferentSitesSeeEachOthersSitesAndHistory)
{
    Laptop a = laptop("a", "ANNA");
    Laptop b = laptop("b", "BOB");
    // Quotes and a backslash must survive the way through the database unchanged.
    a.newSite("Smith", {"location=Shop \"A\" \\ back"});
    a.recordRead("Smith");
    b.newSite("Jones", {"location=Garage"});
    b.recordRead("Jones");

    const SyncReport first = a.sync();
    EXPECT_EQ(first.sitesUp, 1u);
    EXPECT_EQ(first.recordsUp, 1u);
    // One run works in both directions: it sends this laptop's site and fetches the other's.
    const SyncReport second = b.sync();
    EXPECT_EQ(second.sitesUp, 1u);
    EXPECT_EQ(second.sitesDown, 1u);
    EXPECT_EQ(second.recordsDown, 1u);
    const SyncReport third = a.sync();
    EXPECT_EQ(third.sitesDown, 1u);
    EXPECT_EQ(third.recordsDown, 1u);
    EXPECT_TRUE(third.conflicts.empty());

    EXPECT_EQ(b.location("Smith"), "Shop \"A\" \\ back");
    EXPECT_EQ(a.location("Jones"), "Garage");
    EXPECT_EQ(a.history().size(), 2u);
    EXPECT_EQ(b.history().size(), 2u);

    // A later edit travels as version 2, and nothing is sent twice.
    b.editSite("Smith", {"Zone_Class[2].EntryDelay=30"});
    // An edit alone adds a site version but no history record, since no transfer was recorded.
    EXPECT_EQ(b.sync().sitesUp, 1u);
    const SyncReport fourth = a.sync();
    EXPECT_EQ(fourth.sitesDown, 1u);
    EXPECT_EQ(fourth.recordsUp, 0u);
    EXPECT_EQ(value("SELECT version FROM site WHERE name_key = 'smith'"), "2");
    EXPECT_EQ(value("SELECT count(*) FROM history_record"), "2");
    // Two first versions and one edit make three; a site sent twice would raise the count.
    EXPECT_EQ(value("SELECT count(*) FROM site_version"), "3");
}

// The first version to arrive wins, and the later one becomes a history record marked as a
// conflict instead of being lost.
TEST_F(Sync, TheSameSiteEditedOnBothGivesOneConflictWithBothVersionsLoadable)
{
    Laptop a = laptop("a", "ANNA");
    Laptop b = laptop("b", "BOB");
    a.newSite("Smith", {"location=Old"});
    a.sync();
    // Gives b the file it edits below and the same version 1 to start from; the conflict depends
    // on this common base.
    b.sync();
    // The delay is changed here and not on the other laptop, so the conflict must list a field
    // that its own operator did not touch.
    a.editSite("Smith", {"location=Anna's", "Zone_Class[2].EntryDelay=30"});
    b.editSite("Smith", {"location=Bob's"});

    EXPECT_TRUE(a.sync().conflicts.empty());
    const SyncReport report = b.sync();
    ASSERT_EQ(report.conflicts.size(), 1u);
    const SyncConflict& conflict = report.conflicts[0];
    EXPECT_EQ(conflict.site, "Smith");
    EXPECT_EQ(conflict.keptVersion, 2);
    // Ends the test on failure, because this number is used below to load the record.
    ASSERT_GT(conflict.otherRecord, 0);

    // The version that arrived first is current, here and on the server.
    EXPECT_EQ(b.location("Smith"), "Anna's");
    EXPECT_EQ(value("SELECT location FROM site"), "Anna's");
    // The other is kept whole, loadable, with its field differences from the kept one.
    HistoryDatabase history(b.folder() / HistoryDatabase::kFileName, kSomeTime);
    EXPECT_TRUE(isConflictRecord(history, conflict.otherRecord));
    // A factory site merely provides the objects to fill; the location checked next can come only
    // from the record.
    auto kept = factorySite();
    loadRecordedConfiguration(history, conflict.otherRecord, kept->details, kept->panel);
    EXPECT_EQ(kept->details.location, "Bob's");
    const auto lines = history.changes(conflict.otherRecord);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "location: \"Anna's\" -> \"Bob's\""), lines.end());
    // The difference reads from the kept version to the other: 30 was set by the winner, 0 is the
    // value the other still had.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Zone_Class[2].EntryDelay: 30 -> 0"), lines.end())
        << ::testing::PrintToString(lines);

    // Settled: no further conflict on either side, and the conflict reaches the other laptop.
    EXPECT_TRUE(b.sync().conflicts.empty());
    // The first laptop learns of the conflict as one more record, not as a conflict of its own to
    // settle.
    const SyncReport later = a.sync();
    EXPECT_TRUE(later.conflicts.empty());
    EXPECT_EQ(later.recordsDown, 1u);
    EXPECT_EQ(value("SELECT count(*) FROM history_record WHERE conflict"), "1");
    EXPECT_EQ(value("SELECT version FROM site"), "2");
}

// A file that differs from what was last synchronised must stay as it is, even if it cannot be
// read and a newer version waits on the server.
TEST_F(Sync, ASiteEditedHereMeanwhileIsNeverWrittenOver)
{
    Laptop a = laptop("a", "ANNA");
    a.newSite("Smith", {"location=Old"});
    a.sync();
    // Another computer's change arrives while this one has its own unsent edit, which a file
    // that does not read stands for here.
    Laptop b = laptop("b", "BOB");
    b.sync();
    b.editSite("Smith", {"location=New"});
    b.sync();
    const auto file = a.siteFile("Smith");
    // Cut to ten bytes, the file no longer loads as a site, and its size serves below as the proof
    // that nothing replaced it.
    std::filesystem::resize_file(file, 10);
    const SyncReport report = a.sync();
    EXPECT_EQ(report.sitesDown, 0u);
    EXPECT_EQ(report.notes.size(), 2u) << ::testing::PrintToString(report.notes);
    EXPECT_EQ(std::filesystem::file_size(file), 10u);
}

// Killed leaves the synchronisation by an exception at the point, as if the program ended there;
// ServerStopped lets it run on without its server.
enum class Interruption { Killed, ServerStopped };

struct Stop {
    SyncPoint point;
    Interruption how;
};

// Gives each case a readable name, such as KilledAfterSiteSent. A point missing from the map makes
// at() throw, so a new one used in the list below needs an entry here.
std::string testName(const ::testing::TestParamInfo<Stop>& info)
{
    static const std::map<SyncPoint, std::string> kPoints{{SyncPoint::RecordsSent, "AfterRecordsSent"},
                                                          {SyncPoint::EventFilesSent, "AfterEventFilesSent"},
                                                          {SyncPoint::SiteSent, "AfterSiteSent"},
                                                          {SyncPoint::SitesFetched, "AfterSitesFetched"},
                                                          {SyncPoint::RecordsFetched, "AfterRecordsFetched"}};
    return (info.param.how == Interruption::Killed ? "Killed" : "ServerStopped") + kPoints.at(info.param.point);
}

class InterruptedSync : public CompanyTest, public ::testing::WithParamInterface<Stop> {};

// Not derived from std::exception, so a handler for ordinary errors inside the synchronisation
// cannot catch it and carry on.
struct Interrupted {};

// Two laptops; B has a clean change, a conflicting change, two records and an event file, and its
// synchronisation stops at a point; the next one completes it without duplicates.
TEST_P(InterruptedSync, IsCompletedByTheNextOneStoringEverythingOnce)
{
    Laptop a = laptop("a", "ANNA");
    Laptop b = laptop("b", "BOB");
    a.newSite("Smith", {"location=Smith 1"});
    a.newSite("Jones", {"location=Jones 1"});
    a.sync();
    b.sync();
    // Sent before b synchronises again, which makes b's edit of the same site the conflicting one
    // and leaves its other edit clean.
    a.editSite("Smith", {"location=Smith by Anna"});
    a.sync();
    b.editSite("Smith", {"location=Smith by Bob"});
    b.editSite("Jones", {"location=Jones by Bob"});
    b.recordRead("Smith");
    b.recordRead("Jones");
    // The same event file is offered to all three of b's runs below, so the single row expected
    // later proves that repeats are recognised.
    const std::vector<EventFileToSend> events{{"Jones", std::vector<uint8_t>(1794, 7)}};

    bool stopped = false;
    // Called at the points of the synchronisation and acts once, at the first visit to the chosen
    // one; later visits pass through.
    const auto stopAt = [&](SyncPoint point) {
        if (stopped || point != GetParam().point)
            return;
        stopped = true;
        if (GetParam().how == Interruption::Killed)
            throw Interrupted{};
        // Returns normally, so the synchronisation goes on and has to notice the lost server by
        // itself.
        cluster.stop();
    };
    if (GetParam().how == Interruption::Killed)
        EXPECT_THROW(b.sync(stopAt, events), Interrupted);
    else {
        try {
            b.sync(stopAt, events);
            // Records the failure without leaving the test. FAIL would return here and skip the
            // restart below, and later tests share this cluster.
            ADD_FAILURE() << "the synchronisation went on without its server";
        } catch (const CompanyError& e) {
            EXPECT_EQ(e.kind(), CompanyError::Kind::Unreachable) << e.what();
        }
        cluster.start();
    }
    // Without this a point that is no longer reached would let the test pass with nothing
    // interrupted.
    ASSERT_TRUE(stopped);

    // Runs without a checkpoint and has to finish whatever the interrupted run left undone.
    b.sync({}, events);
    const SyncReport settled = b.sync({}, events);
    EXPECT_TRUE(settled.conflicts.empty());
    // Counts cannot be negative, so a sum of zero means that each of them is zero and nothing was
    // left to do.
    EXPECT_EQ(settled.recordsUp + settled.sitesUp + settled.eventFilesUp + settled.sitesDown + settled.recordsDown, 0u);

    EXPECT_EQ(value("SELECT count(*) FROM history_record WHERE NOT conflict"), "2");
    EXPECT_EQ(value("SELECT count(*) FROM history_record WHERE conflict"), "1");
    EXPECT_EQ(value("SELECT count(*) FROM event_file"), "1");
    EXPECT_EQ(value("SELECT string_agg(name || ' ' || version || ' ' || location, ', ' ORDER BY name) FROM site"),
              "Jones 2 Jones by Bob, Smith 2 Smith by Anna");
    // Two sites with a first version and one accepted edit each make four. The losing edit is a
    // history record, not a site version.
    EXPECT_EQ(value("SELECT count(*) FROM site_version"), "4");
    EXPECT_EQ(b.history().size(), 3u); // its two reads and the conflict, once each
    EXPECT_EQ(b.location("Smith"), "Smith by Anna");
    // This laptop has not synchronised since b's changes: one site comes down with b's clean edit,
    // and three records, the two reads and the conflict.
    const SyncReport other = a.sync();
    EXPECT_EQ(other.sitesDown, 1u);
    EXPECT_EQ(other.recordsDown, 3u);
}

// Eight cases: the exception at each of the five named points, the stopped server at three of
// them.
INSTANTIATE_TEST_SUITE_P(AtEachStep, InterruptedSync,
                         ::testing::Values(Stop{SyncPoint::RecordsSent, Interruption::Killed},
                                           Stop{SyncPoint::EventFilesSent, Interruption::Killed},
                                           Stop{SyncPoint::SiteSent, Interruption::Killed},
                                           Stop{SyncPoint::SitesFetched, Interruption::Killed},
                                           Stop{SyncPoint::RecordsFetched, Interruption::Killed},
                                           Stop{SyncPoint::RecordsSent, Interruption::ServerStopped},
                                           Stop{SyncPoint::SiteSent, Interruption::ServerStopped},
                                           Stop{SyncPoint::SitesFetched, Interruption::ServerStopped}),
                         testName);

TEST_F(Sync, AReadOnlyRoleIsRefusedWithThePrivilegeNamed)
{
    // The grant covers tables that exist at this moment, so it relies on the schema made in SetUp.
    grantRole("office", "GRANT SELECT ON ALL TABLES IN SCHEMA public TO office;");
    Laptop office = laptop("office", "OFFICE", "office");
    office.newSite("Smith", {});
    // Gives the synchronisation a record to store; the refusal has to come from that insert, as
    // the message names its table.
    office.recordRead("Smith");
    try {
        office.sync();
        FAIL() << "a read-only role stored records";
    } catch (const CompanyError& e) {
        EXPECT_EQ(e.kind(), CompanyError::Kind::Refused);
        EXPECT_EQ(std::string(e.what()), "the company database refused to store history records: permission denied"
                                         " for table history_record (the role needs INSERT on history_record)");
    }
    // Asked as the superuser, so the count does not depend on what the refused role may see.
    EXPECT_EQ(value("SELECT count(*) FROM history_record"), "0");
}

// The grants the guide gives technicians are enough for every step, a conflict and reservations.
TEST_F(Sync, ATechnicianRoleWithTheGuidesGrantsCanTakeEveryStep)
{
    // Inserting is allowed everywhere, but changing rows just in site and reservation and deleting
    // just in reservation. Inserts that draw numbers from a sequence need the usage right as well.
    grantRole("tech", "GRANT SELECT, INSERT ON ALL TABLES IN SCHEMA public TO tech;"
                      " GRANT UPDATE ON site, reservation TO tech;"
                      " GRANT DELETE ON reservation TO tech;"
                      " GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO tech;");
    // Both laptops and the later connection use this role, so a step that needs a further right
    // would fail with an exception.
    Laptop a = laptop("a", "ANNA", "tech");
    Laptop b = laptop("b", "BOB", "tech");
    a.newSite("Smith", {});
    a.recordRead("Smith");
    // The event file goes along so that its table is covered by the role's rights too.
    a.sync({}, {{"Smith", std::vector<uint8_t>(1794, 1)}});
    b.sync();
    a.editSite("Smith", {"location=Anna's"});
    b.editSite("Smith", {"location=Bob's"});
    a.sync();
    EXPECT_EQ(b.sync().conflicts.size(), 1u);
    PgConnection connection(conninfo("tech"));
    reserveSite(connection, "Smith", "ANNA", std::nullopt, kSomeTime);
    EXPECT_TRUE(releaseSite(connection, "Smith", "ANNA", kSomeTime));
}

TEST_F(Sync, ASchemaNewerThanTheProgramsIsNeverWritten)
{
    // Stands for a database that a later program has already brought forward.
    cluster.sql(database, "UPDATE company_schema SET version = 99");
    Laptop a = laptop("a", "ANNA");
    a.newSite("Smith", {});
    a.recordRead("Smith");
    // Synchronising and bringing the schema up to date must both stop with the same error, so one
    // loop checks them alike.
    for (const auto& attempt : std::vector<std::function<void()>>{[&] { a.sync(); },
                                                                  [&] {
                                                                      PgConnection connection(conninfo());
                                                                      bringCompanySchemaUpToDate(connection);
                                                                  }}) {
        try {
            attempt();
            // Lets the loop go on, so the second attempt is checked even when the first one fails.
            ADD_FAILURE() << "a newer schema was used";
        } catch (const CompanyError& e) {
            EXPECT_EQ(e.kind(), CompanyError::Kind::Schema);
            EXPECT_NE(std::string(e.what()).find("schema version 99, newer"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(value("SELECT count(*) FROM site"), "0");
    EXPECT_EQ(value("SELECT version FROM company_schema"), "99");
    // The version is checked before the laptop's own state is written, so no state file may
    // appear.
    EXPECT_FALSE(std::filesystem::exists(a.folder() / SyncState::kFileName));
}

TEST_F(Sync, AnUnreachableServerIsToldAsSuch)
{
    try {
        PgConnection connection(PostgresCluster::unreachableConninfo());
        FAIL();
    } catch (const CompanyError& e) {
        EXPECT_EQ(e.kind(), CompanyError::Kind::Unreachable);
        // The message has to say which host was tried, as that is what the user can check.
        EXPECT_NE(std::string(e.what()).find("127.0.0.1"), std::string::npos) << e.what();
    }
}

TEST_F(Sync, InitOnAnUpToDateDatabaseChangesNothing)
{
    // Kept for comparison: a second initialisation that made a new company row or replaced the id
    // would show here.
    const std::string id = value("SELECT id FROM company");
    PgConnection connection(conninfo());
    bringCompanySchemaUpToDate(connection);
    EXPECT_EQ(value("SELECT id FROM company"), id);
    // All rows are joined, so a version entered twice would appear as a list and fail.
    EXPECT_EQ(value("SELECT string_agg(version::text, ',') FROM company_schema"),
              std::to_string(kCompanySchemaVersion));
}

TEST_F(Sync, SitesAreListedByPrefixWithTheirOwnWildcardsMatchedLiterally)
{
    Laptop a = laptop("a", "ANNA");
    // The names differ just where a wildcard would matter: smith_2 has a real underscore, smithy
    // another letter in that place.
    for (const char* name : {"Smith", "smith_2", "smithy", "Jones"})
        a.newSite(name, {});
    a.sync();
    PgConnection connection(conninfo());
    std::vector<std::string> names;
    // An underscore stands for any one character in an SQL LIKE pattern, so if passed on as it is,
    // this prefix would also find smithy. The capitals show that case does not count.
    for (const auto& site : sitesByPrefix(connection, "SMITH_"))
        names.push_back(site.name);
    EXPECT_EQ(names, std::vector<std::string>{"smith_2"});
    EXPECT_EQ(sitesByPrefix(connection, "sm").size(), 3u);
}

} // namespace
} // namespace kvt::test
