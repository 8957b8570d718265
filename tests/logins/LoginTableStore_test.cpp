// The login table in the customer database: loading with the fall-back to the default table,
// and writing it back.

#include "../database/ContainerTestImage.h"
#include "LoginTableBytes.h"

#include "database/CustomerDatabase.h"
#include "logins/LoginTableFormat.h"
#include "logins/LoginTableStore.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

const VersionInformation kVersion{"Security", "kvt16i"};

class StoredLogins : public ::testing::Test {
protected:
    // Reads the stored bytes straight from the container, without the decoder, so tests can
    // compare byte for byte. It leaves the root as the current directory.
    Bytes preferences()
    {
        db->setCurrentDirectory("\\");
        return db->openFile("preferences");
    }
    // Ends in \Events on purpose: the load that follows has to find the root entry itself,
    // whatever folder is current.
    void storePreferences(const Bytes& bytes)
    {
        db->setCurrentDirectory("\\");
        db->replaceFile("preferences", bytes);
        db->setCurrentDirectory("\\Events");
    }

    // Must stay declared before db, whose initializer hands this shared buffer to the MemoryFile.
    std::shared_ptr<Bytes> bytes = std::make_shared<Bytes>();
    std::unique_ptr<CustomerDatabase> db =
        CustomerDatabase::createOn(std::make_unique<MemoryFile>(bytes), fixedClock());
};

TEST_F(StoredLogins, AStoredTableIsReadAsItIs)
{
    Bytes stored = tableHeader("Acme", "Tool", 1);
    const Bytes record = loginRecord("alice", passwordHash("pw"), {1, 1});
    stored.insert(stored.end(), record.begin(), record.end());
    storePreferences(stored);

    const LoadedLoginTable loaded = loadLoginTable(*db, kVersion, DefaultLogin{});
    EXPECT_FALSE(loaded.rebuilt);
    EXPECT_EQ(loaded.table.companyName, "Acme");
    EXPECT_EQ(loaded.table.logins().front().name, "alice");
    // A table that decodes well must not be written back: the entry keeps exactly the bytes stored
    // above.
    EXPECT_EQ(preferences(), stored);
}

TEST_F(StoredLogins, AMissingOrDamagedTableIsReplacedByTheDefaultAndSaved)
{
    const struct {
        const char* what;
        std::optional<Bytes> stored;
    } cases[] = {{"missing", std::nullopt},
                 {"empty", Bytes{}},
                 {"huge count", tableHeader("Acme", "Tool", 0x40000000)},
                 {"negative count", tableHeader("Acme", "Tool", -5)},
                 {"noise", randomBytes(1000)}};
    // The "missing" case stores nothing and relies on a container that has no such entry yet. The
    // delete at the end of each pass removes the default table just saved, so no case can succeed
    // on the previous one's result.
    for (const auto& c : cases) {
        if (c.stored)
            storePreferences(*c.stored);
        const LoadedLoginTable loaded = loadLoginTable(*db, kVersion, DefaultLogin{"BOSS", "pw"});
        EXPECT_TRUE(loaded.rebuilt) << c.what;
        EXPECT_FALSE(loaded.problem.empty()) << c.what;
        EXPECT_EQ(preferences(), defaultTableBytes("Security", "kvt16i", "BOSS", "pw")) << c.what;
        db->setCurrentDirectory("\\");
        db->deleteFile("preferences");
    }
}

TEST_F(StoredLogins, SavingReplacesTheRootEntryFromAnyFolder)
{
    LoadedLoginTable loaded = loadLoginTable(*db, kVersion, DefaultLogin{});
    loaded.table.companyName = "Renamed";
    db->setCurrentDirectory("\\Configurations");
    saveLoginTable(*db, loaded.table);
    EXPECT_EQ(decodeLoginTable(preferences()).companyName, "Renamed");
    // Had the save gone to the current folder, Configurations would now have a child.
    EXPECT_EQ(db->container().rootDir().Root()->findChild("Configurations")->childCount(), 0u);
}

} // namespace
} // namespace kvt::test
