// Opening the customer database at start-up: creation, this run's backup, and what happens when
// the file does not open (a write cut short, a file that is no container at all).

#include "ContainerTestImage.h"
#include "ScratchFolder.h"

#include "database/CustomerDatabaseOpener.h"
#include "database/DatabaseBackup.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

const std::string kStamp = "20261213-101500";

class OpeningTheDatabase : public ::testing::Test {
protected:
    fs::path database() const { return folder / "kvt16i.cf"; }
    fs::path backup() const { return folder / "kvt16i.cf.bak"; }
    fs::path damaged() const { return folder / ("kvt16i.cf.damaged-" + kStamp); }

    OpenedCustomerDatabase open() { return openCustomerDatabase(database(), fixedClock(), kStamp); }

    // A sound database holding one configuration, closed again.
    void makeDatabaseWith(const std::string& name, const Bytes& data)
    {
        auto opened = open();
        opened.database->setCurrentDirectory("\\Configurations");
        opened.database->addFile(name, data);
        opened.database->close();
    }

    static Bytes read(CustomerDatabase& db, const std::string& path, const std::string& name)
    {
        db.setCurrentDirectory(path);
        return db.openFile(name);
    }

    ScratchFolder folder;
};

TEST_F(OpeningTheDatabase, AMissingFileIsCreatedWithItsFoldersAndBackedUp)
{
    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::Created);
    EXPECT_EQ(opened.opening.report(database()), "");
    const TMultiNode* root = opened.database->container().rootDir().Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "KVT16I");
    ASSERT_EQ(root->childCount(), 3u);
    EXPECT_EQ(root->child(0).name(), "Configurations");
    EXPECT_EQ(root->child(1).name(), "Events");
    EXPECT_EQ(root->child(2).name(), "Languages");
    EXPECT_EQ(ScratchFolder::read(backup()), ScratchFolder::read(database()));
}

TEST_F(OpeningTheDatabase, TheBackupHoldsTheFileAsTheRunFoundIt)
{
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

TEST_F(OpeningTheDatabase, AWriteCutShortIsMendedFromTheBackup)
{
    makeDatabaseWith("Smith", randomBytes(3000));
    {
        auto run = open(); // takes the backup
        run.database->setCurrentDirectory("\\Configurations");
        run.database->addFile("Jones", randomBytes(5000, 5));
    }
    // The machine died in the middle of a write: the file ends inside the table's blocks.
    Bytes cut = ScratchFolder::read(database());
    cut.resize(2 * kBlock + 100);
    ScratchFolder::write(database(), cut);

    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::RestoredFromBackup);
    EXPECT_EQ(read(*opened.database, "\\Configurations", "Smith"), randomBytes(3000));
    EXPECT_EQ(ScratchFolder::read(damaged()), cut);
    const std::string report = opened.opening.report(database());
    EXPECT_NE(report.find("kept as " + damaged().string()), std::string::npos) << report;
    EXPECT_NE(report.find("backup"), std::string::npos) << report;
}

TEST_F(OpeningTheDatabase, AFileThatIsNoContainerIsKeptAndANewDatabaseStarted)
{
    const Bytes notADatabase{'h', 'e', 'l', 'l', 'o', '\n'};
    ScratchFolder::write(database(), notADatabase);

    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::StartedAnew);
    EXPECT_EQ(opened.opening.damage, "Invalid compound file");
    EXPECT_EQ(ScratchFolder::read(damaged()), notADatabase);
    EXPECT_EQ(opened.database->container().rootDir().Root()->childCount(), 3u);
    EXPECT_NE(opened.opening.report(database()).find("a new customer database was started"), std::string::npos);
    // The new database is this run's backup.
    EXPECT_EQ(ScratchFolder::read(backup()), ScratchFolder::read(database()));
}

TEST_F(OpeningTheDatabase, ADamagedBackupIsNotUsedAndStaysForInspection)
{
    const Bytes badBackup(3 * kBlock, 0x55);
    ScratchFolder::write(database(), Bytes(10, 0));
    ScratchFolder::write(backup(), badBackup);

    auto opened = open();
    EXPECT_EQ(opened.opening.outcome, DatabaseOpenOutcome::StartedAnew);
    EXPECT_TRUE(fs::exists(damaged()));
    // This run's backup is the new database; the bad one was only ever copied.
    EXPECT_EQ(ScratchFolder::read(backup()), ScratchFolder::read(database()));
}

TEST_F(OpeningTheDatabase, DamagedFilesFoundInTheSameSecondKeepDistinctNames)
{
    ScratchFolder::write(database(), Bytes{1});
    open();
    ScratchFolder::write(database(), Bytes{2});
    ScratchFolder::write(backup(), Bytes{3});
    open();
    EXPECT_EQ(ScratchFolder::read(damaged()), Bytes{1});
    EXPECT_EQ(ScratchFolder::read(folder / ("kvt16i.cf.damaged-" + kStamp + "-2")), Bytes{2});
}

TEST_F(OpeningTheDatabase, AFileThatCannotBeOpenedIsReportedAndLeftAlone)
{
    fs::create_directory(database());
    EXPECT_THROW(open(), std::system_error);
    EXPECT_TRUE(fs::is_directory(database()));
    EXPECT_FALSE(fs::exists(damaged()));
}

} // namespace
} // namespace kvt::test
