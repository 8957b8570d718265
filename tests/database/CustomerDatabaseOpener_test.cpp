// Opening the customer database at start-up: creation, this run's backup (taken before its first
// change, never by a run that only reads), and what happens when the file does not open (a write
// cut short, a file that is no container at all).

#include "ContainerTestImage.h"
#include "ScratchFolder.h"

#include "database/CustomerDatabaseOpener.h"
#include "database/DatabaseBackup.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// Handed to the opener as the time of the run, which makes the name of a set-aside file
// predictable. Since it is the same for each open() here, two damaged files in one test compete
// for one name.
const std::string kStamp = "20261213-101500";

// Gives each test a folder of its own, in which the database, its backup and a set-aside damaged
// file lie side by side. Tests put the files into a state by hand and then call open(), which goes
// through the same opening steps as a start of the program.
class OpeningTheDatabase : public ::testing::Test {
protected:
    fs::path database() const { return folder / "kvt16i.cf"; }
    fs::path backup() const { return folder / "kvt16i.cf.bak"; }
    fs::path damaged() const { return folder / ("kvt16i.cf.damaged-" + kStamp); }

    OpenedCustomerDatabase open() { return openCustomerDatabase(database(), fixedClock(), kStamp); }

    // A sound database holding one configuration, closed again.
    void makeDatabaseWith(const std::string& name, const Bytes& data)
    {
        // This is a run of its own with a change in it. Tests that watch for a backup therefore
        // remove any existing one afterwards, so that what they find comes from the run they
        // examine. Closing comes last, because the callers go on to read or overwrite the file
        // directly.
        auto opened = open();
        opened.database->setCurrentDirectory("\\Configurations");
        opened.database->addFile(name, data);
        opened.database->close();
    }

    static Bytes read(CustomerDatabase& db, const std::string& path, const std::string& name)
    {
        // The move stays in force after the call, so later calls on the same db work in this
        // folder.
        db.setCurrentDirectory(path);
        return db.openFile(name);
    }

    ScratchFolder folder;
};

TEST_F(OpeningTheDatabase, AMissingFileIsCreatedWithItsFolders)
{
    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::Created);
    // A first start is no trouble, so there is nothing to tell the user.
    EXPECT_EQ(opened.opening.report(database()), "");
    const TMultiNode* root = opened.database->container().rootDir().Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "KVT16I");
    ASSERT_EQ(root->childCount(), 3u);
    EXPECT_EQ(root->child(0).name(), "Configurations");
    EXPECT_EQ(root->child(1).name(), "Events");
    EXPECT_EQ(root->child(2).name(), "Languages");
}

TEST_F(OpeningTheDatabase, TheBackupHoldsTheFileAsTheRunFoundIt)
{
    // Smith is written by an earlier run and Jones by the run under test. The backup must
    // therefore have the first and lack the second.
    makeDatabaseWith("Smith", randomBytes(700));
    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::Opened);
    opened.database->setCurrentDirectory("\\Configurations");
    opened.database->addFile("Jones", randomBytes(900, 3));

    // The backup is taken before this run's changes, and only whole: no temporary is left.
    auto reopened = CustomerDatabase::open(backup(), fixedClock());
    EXPECT_EQ(read(*reopened, "\\Configurations", "Smith"), randomBytes(700));
    EXPECT_FALSE(reopened->has("Jones"));
    EXPECT_FALSE(fs::exists(folder / "kvt16i.cf.bak.tmp"));
}

TEST_F(OpeningTheDatabase, ARunThatOnlyReadsTakesNoBackupAndWritesNothing)
{
    makeDatabaseWith("Smith", randomBytes(700));
    fs::remove(backup());
    // Both contents and time of writing are kept, since writing the same bytes again would pass a
    // comparison of contents alone.
    const Bytes before = ScratchFolder::read(database());
    const auto written = fs::last_write_time(database());
    {
        auto opened = open();
        // Changing the current folder is part of this read and does not count as a change to the
        // database.
        EXPECT_EQ(read(*opened.database, "\\Configurations", "Smith"), randomBytes(700));
        EXPECT_TRUE(opened.database->has("Smith"));
        opened.database->close();
    }
    EXPECT_FALSE(fs::exists(backup()));
    EXPECT_EQ(ScratchFolder::read(database()), before);
    EXPECT_EQ(fs::last_write_time(database()), written);
}

TEST_F(OpeningTheDatabase, TheBackupIsTakenOnceARunBeforeItsFirstChangeOrWhenAsked)
{
    makeDatabaseWith("Smith", randomBytes(700));
    fs::remove(backup());
    const Bytes asFound = ScratchFolder::read(database());
    {
        auto run = open();
        run.database->setCurrentDirectory("\\Configurations");
        run.database->addFile("Jones", randomBytes(900, 3));
        // A second change in the same run must leave the backup as it is. A copy taken before this
        // deletion would already hold Jones and differ from asFound.
        run.database->deleteFile("Smith");
        EXPECT_EQ(ScratchFolder::read(backup()), asFound);
    }
    // Asked for before any change (the desktop program, once its window is up).
    fs::remove(backup());
    // By now the file holds Jones and no longer Smith, and this state is what the next run's
    // backup has to match.
    const Bytes second = ScratchFolder::read(database());
    auto run = open();
    EXPECT_FALSE(fs::exists(backup()));
    // Takes the copy with no change pending. The folder added afterwards goes into the database,
    // and the copy stays at the earlier state.
    run.database->backUpNow();
    EXPECT_EQ(ScratchFolder::read(backup()), second);
    run.database->addFolder("Spare");
    EXPECT_EQ(ScratchFolder::read(backup()), second);
}

TEST_F(OpeningTheDatabase, ABackupThatCannotBeTakenIsReportedAndTheChangeStillMade)
{
    makeDatabaseWith("Smith", randomBytes(700));
    fs::remove(backup());
    // A directory with something in it holds the backup's name, so a file cannot simply take its
    // place.
    fs::create_directories(backup() / "in the way");
    auto run = open();
    // Still empty after opening, because the backup is first tried when a change is about to be
    // made. The problem can therefore be reported only after that.
    EXPECT_EQ(backupProblemReport(*run.database), "");
    run.database->setCurrentDirectory("\\Configurations");
    // Losing the backup must not cost the user the change itself, so the addition succeeds and can
    // be read back below.
    EXPECT_TRUE(run.database->addFile("Jones", randomBytes(900, 3)));
    EXPECT_NE(backupProblemReport(*run.database).find("No backup copy of the customer database could be taken"),
              std::string::npos);
    EXPECT_EQ(read(*run.database, "\\Configurations", "Jones"), randomBytes(900, 3));
}

TEST_F(OpeningTheDatabase, AShortRunHoldsTheLockFromOpeningToClosing)
{
    makeDatabaseWith("Smith", randomBytes(700));
    auto run = openCustomerDatabase(database(), fixedClock(), kStamp, DatabaseLocking::WholeRun);
    // Stands in for another program that wants the same database. The short wait of 20 ms lets the
    // refusals come quickly.
    DatabaseLock other(database(), std::chrono::milliseconds(20));
    EXPECT_THROW(other.hold(), DatabaseBusyError);
    // It is close() that gives up the lock here; the object itself lives on to the end of the
    // test.
    run.database->close();
    EXPECT_NO_THROW(other.hold());
}

// A start's steps after the opening run under the opening's hold; once it is let go, other
// programs come in between operations, and a change of theirs is seen.
TEST_F(OpeningTheDatabase, AStartHoldsTheLockUntilItLetsGoOfTheOpeningsHold)
{
    makeDatabaseWith("Smith", randomBytes(700));
    auto run = openCustomerDatabase(database(), fixedClock(), kStamp, DatabaseLocking::ThroughStart);
    DatabaseLock other(database(), std::chrono::milliseconds(20));
    EXPECT_THROW(other.hold(), DatabaseBusyError);
    EXPECT_EQ(read(*run.database, "\\Configurations", "Smith"), randomBytes(700));
    // Asked again after a read, because an operation that ends inside the opening's hold must not
    // let go of the lock on its way out.
    EXPECT_THROW(other.hold(), DatabaseBusyError);

    // Gives up the lock while the database object stays open and usable.
    run.openingHold.reset();
    EXPECT_NO_THROW(other.hold());
    {
        auto second = open();
        second.database->setCurrentDirectory("\\Configurations");
        EXPECT_TRUE(second.database->addFile("Jones", randomBytes(900, 3)));
    }
    // This object had already read the container before Jones was added by the other one. Finding
    // Jones shows that it does not go on working from what it loaded earlier.
    EXPECT_EQ(read(*run.database, "\\Configurations", "Jones"), randomBytes(900, 3));
}

TEST_F(OpeningTheDatabase, AWriteCutShortIsMendedFromTheBackup)
{
    makeDatabaseWith("Smith", randomBytes(3000));
    {
        auto run = open(); // takes the backup
        run.database->setCurrentDirectory("\\Configurations");
        // The copy is made before this addition is written, so the backup has Smith and lacks
        // Jones.
        run.database->addFile("Jones", randomBytes(5000, 5));
    }
    // The machine died in the middle of a write: the file ends inside the table's blocks.
    Bytes cut = ScratchFolder::read(database());
    // 2 * 512 + 100 = 1124 bytes remain: blocks 0 and 1 whole, and the first 100 bytes of block 2,
    // where the table begins.
    cut.resize(2 * kBlock + 100);
    ScratchFolder::write(database(), cut);

    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::RestoredFromBackup);
    EXPECT_EQ(read(*opened.database, "\\Configurations", "Smith"), randomBytes(3000));
    // The cut file is set aside byte for byte before the backup takes its place, so whatever it
    // still holds can be looked at later.
    EXPECT_EQ(ScratchFolder::read(damaged()), cut);
    const std::string report = opened.opening.report(database());
    EXPECT_NE(report.find("kept as " + damaged().string()), std::string::npos) << report;
    EXPECT_NE(report.find("backup"), std::string::npos) << report;
}

TEST_F(OpeningTheDatabase, AFileThatIsNoContainerIsKeptAndANewDatabaseStarted)
{
    // No backup exists in this test, so there is nothing to restore from and a new database is the
    // remaining choice.
    const Bytes notADatabase{'h', 'e', 'l', 'l', 'o', '\n'};
    ScratchFolder::write(database(), notADatabase);

    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::StartedAnew);
    EXPECT_EQ(opened.opening.damage, "Invalid compound file");
    EXPECT_EQ(ScratchFolder::read(damaged()), notADatabase);
    EXPECT_EQ(opened.database->container().rootDir().Root()->childCount(), 3u);
    EXPECT_NE(opened.opening.report(database()).find("a new customer database was started"), std::string::npos);
    // The first change backs up the new database as it was.
    const Bytes fresh = ScratchFolder::read(database());
    opened.database->addFolder("Spare");
    EXPECT_EQ(ScratchFolder::read(backup()), fresh);
}

TEST_F(OpeningTheDatabase, ADamagedBackupIsNotUsedAndStaysForInspection)
{
    // Three whole blocks of one repeated byte: the size fits a container, the contents do not. A
    // backup has to open as a container before it is used; this one fails and the opener goes on
    // as if there were none.
    const Bytes badBackup(3 * kBlock, 0x55);
    ScratchFolder::write(database(), Bytes(10, 0));
    ScratchFolder::write(backup(), badBackup);

    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::StartedAnew);
    EXPECT_TRUE(fs::exists(damaged()));
    // The bad backup was only ever copied; it stays until this run's first change replaces it.
    EXPECT_EQ(ScratchFolder::read(backup()), badBackup);
    const Bytes fresh = ScratchFolder::read(database());
    opened.database->addFolder("Spare");
    EXPECT_EQ(ScratchFolder::read(backup()), fresh);
}

TEST_F(OpeningTheDatabase, DamagedFilesFoundInTheSameSecondKeepDistinctNames)
{
    ScratchFolder::write(database(), Bytes{1});
    // Sets the first damaged file aside under the plain stamped name. The returned database is
    // dropped at once, so the file can be overwritten by the next line.
    open();
    ScratchFolder::write(database(), Bytes{2});
    // An unusable backup rules out a restore, so the second opening also has to start anew and set
    // its file aside. With the stamped name already taken, "-2" is added and the first file keeps
    // its contents.
    ScratchFolder::write(backup(), Bytes{3});
    open();
    EXPECT_EQ(ScratchFolder::read(damaged()), Bytes{1});
    EXPECT_EQ(ScratchFolder::read(folder / ("kvt16i.cf.damaged-" + kStamp + "-2")), Bytes{2});
}

TEST_F(OpeningTheDatabase, AFileThatCannotBeOpenedIsReportedAndLeftAlone)
{
    // A directory in place of the file makes the opening itself fail, which says nothing about
    // damaged contents. The error is passed on, and nothing is moved away or created anew.
    fs::create_directory(database());
    EXPECT_THROW(open(), std::system_error);
    EXPECT_TRUE(fs::is_directory(database()));
    EXPECT_FALSE(fs::exists(damaged()));
}

} // namespace
} // namespace kvt::test
