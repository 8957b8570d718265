// Two programs writing one customer database (a database on a shared folder): each operation
// holds the file's lock and catches up with the other's changes first, so no entry is lost.

#include "ContainerTestImage.h"
#include "ScratchFolder.h"

#include "database/CustomerDatabase.h"
#include "database/DatabaseBackup.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

class SharedDatabase : public ::testing::Test {
protected:
    // Creates the database and closes it again, so a test begins with an existing file and opens
    // its own objects on it.
    SharedDatabase() { CustomerDatabase::create(path(), fixedClock())->close(); }

    fs::path path() const { return folder / "kvt16i.cf"; }
    std::unique_ptr<CustomerDatabase> openOne() { return CustomerDatabase::open(path(), fixedClock()); }

    // Moves db to the root and refreshes it before reading, so the list includes what other
    // programs wrote. A missing folder gives an empty list. The current directory stays at the
    // root afterwards, so a caller must choose its folder again before opening files.
    static std::vector<std::string> namesIn(CustomerDatabase& db, const std::string& folderPath)
    {
        db.setCurrentDirectory("\\");
        db.refresh();
        std::vector<std::string> names;
        const TMultiNode* folder = db.container().rootDir().Root()->findChild(folderPath);
        for (std::size_t i = 0; folder && i < folder->childCount(); ++i)
            names.push_back(folder->child(i).name());
        return names;
    }

    ScratchFolder folder;
};

TEST_F(SharedDatabase, WritesOfTwoProgramsTakingTurnsAllSurvive)
{
    auto first = openOne();
    auto second = openOne();
    first->setCurrentDirectory("\\Configurations");
    second->setCurrentDirectory("\\Configurations");

    first->addFile("Adams", randomBytes(2000, 1));
    second->addFile("Baker", randomBytes(2500, 2));
    first->addFile("Clark", randomBytes(600, 3));
    // Adams was added through the other object, so second must have caught up to find it;
    // replacing Baker below tests the opposite direction.
    second->deleteFile("Adams");
    first->replaceFile("Baker", randomBytes(100, 4));
    second->addFolder("Archive");
    first->close();
    second->close();

    auto check = openOne();
    EXPECT_EQ(namesIn(*check, "Configurations"), (std::vector<std::string>{"Archive", "Baker", "Clark"}));
    check->setCurrentDirectory("\\Configurations");
    EXPECT_EQ(check->openFile("Baker"), randomBytes(100, 4));
    EXPECT_EQ(check->openFile("Clark"), randomBytes(600, 3));
}

TEST_F(SharedDatabase, AReloadKeepsTheCurrentFolder)
{
    auto first = openOne();
    auto second = openOne();
    first->setCurrentDirectory("\\Events");
    second->setCurrentDirectory("\\Configurations");
    second->addFile("Smith", randomBytes(300));

    // `first` catches up with the change and still adds into Events.
    EXPECT_TRUE(first->addFile("Monday", randomBytes(200)));
    EXPECT_EQ(namesIn(*first, "Events"), std::vector<std::string>{"Monday"});
    EXPECT_EQ(namesIn(*first, "Configurations"), std::vector<std::string>{"Smith"});
}

TEST_F(SharedDatabase, ClosingDoesNotWriteAStaleDirectoryBack)
{
    auto idle = openOne();
    auto busy = openOne();
    busy->setCurrentDirectory("\\Configurations");
    busy->addFile("Smith", randomBytes(4000));
    busy->close();
    // idle loaded its directory before Smith existed and closes last. Writing that old directory
    // back on close would drop Smith.
    idle->close();

    auto check = openOne();
    EXPECT_EQ(namesIn(*check, "Configurations"), std::vector<std::string>{"Smith"});
}

TEST_F(SharedDatabase, AFileReplacedByAnotherProgramIsOpenedAgain)
{
    auto running = openOne();
    {
        auto other = openOne();
        other->setCurrentDirectory("\\Configurations");
        other->addFile("Smith", randomBytes(300));
    }
    // Another program puts a copy in place (as restoring a backup does): a new file, same path.
    writeBackup(path());
    // The rename puts a different file under the path while running is still open. On POSIX a
    // handle opened earlier keeps referring to the old file, so running must notice the swap, or
    // Jones would go where check cannot find it.
    fs::rename(folder / "kvt16i.cf.bak", path());

    running->setCurrentDirectory("\\Configurations");
    EXPECT_TRUE(running->has("Smith"));
    EXPECT_TRUE(running->addFile("Jones", randomBytes(100)));
    running->close();
    auto check = openOne();
    EXPECT_EQ(namesIn(*check, "Configurations"), (std::vector<std::string>{"Jones", "Smith"}));
}

TEST_F(SharedDatabase, AnOperationWaitsForTheLockAndGivesUpInTime)
{
    // The test keeps the very lock object that holder uses, so it can take the lock itself.
    auto holderLock = std::make_shared<DatabaseLock>(path());
    auto holder = CustomerDatabase::open(path(), fixedClock(), holderLock);
    auto impatient = CustomerDatabase::open(path(), fixedClock(),
                                            std::make_shared<DatabaseLock>(path(), std::chrono::milliseconds(50)));
    {
        // Keeps the lock until the end of this block. Inside it impatient's 50 ms run out and it
        // throws; afterwards the same object adds a folder normally, so a timeout must leave it
        // usable.
        auto hold = holderLock->hold();
        EXPECT_THROW(impatient->addFolder("Blocked"), DatabaseBusyError);
    }
    impatient->addFolder("Later");
    holder->refresh();
    EXPECT_NE(holder->container().rootDir().Root()->findChild("Later"), nullptr);
}

TEST_F(SharedDatabase, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int kEach = 25;
    // Both programs have the database open before either writes, as two copies of the program
    // running on one shared folder do.
    int childOpened[2];
    int parentOpened[2];
    ASSERT_EQ(::pipe(childOpened), 0);
    ASSERT_EQ(::pipe(parentOpened), 0);
    // Opens the database, sends one byte to say so, then blocks until the other process has sent
    // its own. Neither therefore writes before both have the file open, so both start from a
    // directory without the other's entries.
    const auto writeMany = [this](const std::string& prefix, int signal, int wait) {
        auto db = openOne();
        char token = 'x';
        if (::write(signal, &token, 1) != 1 || ::read(wait, &token, 1) != 1)
            return false;
        db->setCurrentDirectory("\\Configurations");
        for (int i = 0; i < kEach; ++i)
            if (!db->addFile(prefix + std::to_string(i), randomBytes(700 + 37 * static_cast<std::size_t>(i))))
                return false;
        db->close();
        return true;
    };
    // The fork precedes both opens, so parent and child each have a database object and file
    // handle of their own.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child must leave through _exit: returning from the test would run the fixture's
    // destructor and delete the scratch folder while the parent still uses it. The catch keeps an
    // exception from bypassing that exit.
    if (child == 0) {
        bool ok = false;
        try {
            ok = writeMany("child", childOpened[1], parentOpened[0]);
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    const bool parentOk = writeMany("parent", parentOpened[1], childOpened[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (const int fd : {childOpened[0], childOpened[1], parentOpened[0], parentOpened[1]})
        ::close(fd);
    ASSERT_TRUE(parentOk);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto check = openOne();
    EXPECT_EQ(namesIn(*check, "Configurations").size(), 2u * kEach);
    check->setCurrentDirectory("\\Configurations");
    for (int i = 0; i < kEach; ++i) {
        // Size and default seed match those in writeMany, so one expected value serves both files.
        // Sizes run from 700 to 700 + 37 * 24 = 1588 bytes.
        const Bytes expected = randomBytes(700 + 37 * static_cast<std::size_t>(i));
        EXPECT_EQ(check->openFile("child" + std::to_string(i)), expected);
        EXPECT_EQ(check->openFile("parent" + std::to_string(i)), expected);
    }
}

} // namespace
} // namespace kvt::test
