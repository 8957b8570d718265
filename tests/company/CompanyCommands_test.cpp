// kvt16's company commands end to end: init, sync, reservations, and a server that is not there.

#include "CompanyCommandsFixture.h"

#include <cstdlib>
#include <fstream>

namespace kvt::test {
namespace {

// Exit code 3 stands for a synchronisation that completed but met a conflict, and both edits must
// still be reachable afterwards.
TEST_F(CompanyCommands, InitMakesTheSchemaAndSyncPrintsItsCountsAndConflicts)
{
    // The fixture's own database already has its schema, so init needs an empty one to show the
    // step from 0 to 1.
    const std::string fresh = cluster.createDatabase();
    Laptop a = laptop("a", "VIZUZ");
    const ProgramResult init = kvt16(a, {"company", "init"}, cluster.conninfo(fresh));
    ASSERT_EQ(init.exitCode, 0) << init.err;
    EXPECT_EQ(init.out, "schema version 0 -> 1\n");
    EXPECT_EQ(kvt16(a, {"company", "init"}, cluster.conninfo(fresh)).out, "schema version 1: up to date\n");

    // From here on the commands use the fixture's database, not the one just initialised.
    Laptop b = laptop("b", "VIZUZ");
    a.newSite("Smith", {"location=Old"});
    a.recordRead("Smith");
    ProgramResult first = kvt16(a, {"sync"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "up: 1 records, 1 sites; down: 0 sites, 0 records; conflicts: 0\n");
    EXPECT_EQ(kvt16(b, {"sync"}).out, "up: 0 records, 0 sites; down: 1 sites, 1 records; conflicts: 0\n");

    // Both laptops edit version 1. The one that synchronises first makes version 2, so the
    // conflict falls to the second.
    a.editSite("Smith", {"location=Anna's"});
    b.editSite("Smith", {"location=Bob's"});
    ASSERT_EQ(kvt16(a, {"sync"}).exitCode, 0);
    const ProgramResult clash = kvt16(b, {"sync"});
    EXPECT_EQ(clash.exitCode, 3) << clash.err;
    // The two numbers 2 count different things: the first is the site's version on the server, the
    // second the record in this laptop's history, where record 1 came down earlier. No other
    // record is new, so the one counted as down is the conflict's own.
    EXPECT_EQ(clash.out, "up: 0 records, 0 sites; down: 0 sites, 1 records; conflicts: 1\n"
                         "conflict Smith: kept 2, other kept as 2\n");
    // Both versions load: the kept one from the Config folder, the other from the history.
    EXPECT_EQ(b.location("Smith"), "Anna's");
    // The history commands get no company database, so the other version must be readable from the
    // laptop's data alone.
    const ProgramResult other =
        runProgram({"history", "get", "2", "--out", "other.C16", "--login", "vizuz"}, b.folder());
    ASSERT_EQ(other.exitCode, 0) << other.err;
    const ProgramResult shown = runProgram({"site", "show", "other.C16", "--json"}, b.folder());
    EXPECT_NE(shown.out.find("\"location\":\"Bob's\""), std::string::npos) << shown.out;
    const ProgramResult record = runProgram({"history", "show", "2", "--login", "vizuz"}, b.folder());
    // The change runs from the kept version to the one set aside.
    EXPECT_NE(record.out.find("conflict: yes\nlocation: \"Anna's\" -> \"Bob's\"\n"), std::string::npos) << record.out;
}

TEST_F(CompanyCommands, TheCustomerDatabasesEventFilesGoUpOnceWithTheirSiteAndOperator)
{
    Laptop a = laptop("a", "VIZUZ");
    std::ofstream(a.folder() / "smith.E16", std::ios::binary) << std::string(1794, '\x07');
    // The last part of the entry's path is the site name expected on the server.
    const ProgramResult put = runProgram({"db", "put", "\\Events\\Smith", "smith.E16", "--login", "vizuz"}, a.folder());
    ASSERT_EQ(put.exitCode, 0) << put.err;
    ASSERT_EQ(kvt16(a, {"sync"}).exitCode, 0);
    // The second run must find the file already sent; a repeated row would show as a second entry
    // after a comma in the query below.
    ASSERT_EQ(kvt16(a, {"sync"}).exitCode, 0);
    EXPECT_EQ(value("SELECT string_agg(site || ' ' || operator || ' ' || length(bytes), ',') FROM event_file"),
              "Smith vizuz 1794");
}

TEST_F(CompanyCommands, AnUnreachableServerIsSaidOnceAndTheDataFolderStaysAsItWas)
{
    Laptop a = laptop("a", "VIZUZ");
    a.newSite("Smith", {});
    // Read before the attempt, so that the comparison afterwards covers the whole file.
    const auto before = ScratchFolder::read(a.siteFile("Smith"));
    const ProgramResult result = kvt16(a, {"sync"}, PostgresCluster::unreachableConninfo());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("kvt16: company database not reachable: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("; working offline\n"), std::string::npos) << result.err;
    // One line end means one message, with no second complaint from a later step.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(ScratchFolder::read(a.siteFile("Smith")), before);
    // A synchronisation that reached no server must not leave a state file that suggests it did.
    EXPECT_FALSE(std::filesystem::exists(a.folder() / SyncState::kFileName));
}

TEST_F(CompanyCommands, APasswordInTheConnectionStringIsRefusedAndNeverPrinted)
{
    Laptop a = laptop("a", "VIZUZ");
    // The rest of the connection string works, so the password is the one reason to refuse.
    const ProgramResult result = kvt16(a, {"sync"}, conninfo() + " password=hunter2");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.find("hunter2"), std::string::npos);
    // The message has to name the place where the password may be kept instead.
    EXPECT_NE(result.err.find("~/.pgpass"), std::string::npos) << result.err;
}

TEST_F(CompanyCommands, ReservationsAreMadeListedAndReleased)
{
    Laptop a = laptop("a", "VIZUZ");
    // An end far ahead keeps the result independent of the day the test runs.
    ASSERT_EQ(kvt16(a, {"site", "reserve", "Smith", "--until", "2099-01-02T03:04"}).exitCode, 0);
    ASSERT_EQ(kvt16(a, {"site", "reserve", "Jones"}).exitCode, 0);
    // Sorted by site, not by the time of reserving, with a dash for a reservation without an end.
    EXPECT_EQ(kvt16(a, {"site", "reservations"}).out, "Jones  vizuz  -\nSmith  vizuz  2099-01-02T03:04\n");
    // Month 13 counts as wrong usage, 2, not as a refusal, 1.
    EXPECT_EQ(kvt16(a, {"site", "reserve", "Smith", "--until", "2099-13-02T03:04"}).exitCode, 2);
    // The name matches in any letter case, and the failure of the second release proves that the
    // first one took effect.
    ASSERT_EQ(kvt16(a, {"site", "release", "smith"}).exitCode, 0);
    const ProgramResult again = kvt16(a, {"site", "release", "smith"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "kvt16: site smith is not reserved\n");
    // A missing end is null in JSON, where the plain listing has a dash.
    EXPECT_EQ(kvt16(a, {"site", "reservations", "--json"}).out,
              "{\"operator\":\"vizuz\",\"site\":\"Jones\",\"until\":null}\n");
}

} // namespace
} // namespace kvt::test
