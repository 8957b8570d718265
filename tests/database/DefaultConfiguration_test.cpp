// The default configuration in the customer database (New-site steps, Save as Defaults), saving
// under a name, and loading an entry chosen from the recently-used list.

#include "ContainerTestImage.h"

#include "database/ConfigurationEntry.h"
#include "database/CustomerDatabase.h"
#include "database/NewSite.h"
#include "database/RecentEntry.h"
#include "model/ConfigurationStream.h"
#include "util/MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

// A new database whose file is a byte vector, with the standard folders already in it. bytes must
// be declared before db, because members are initialised in that order and db is built on it.
struct InMemoryDatabase {
    std::shared_ptr<Bytes> bytes = std::make_shared<Bytes>();
    std::unique_ptr<CustomerDatabase> db =
        CustomerDatabase::createOn(std::make_unique<MemoryFile>(bytes), fixedClock());
};

// The bytes a factory-default configuration is expected to have when saved with a blank site.
// Tests compare stored entries with them.
Bytes factoryStream()
{
    PanelDefinition panel;
    panel.SetAllDefaults(true);
    return writeConfiguration(SiteDetails{}, panel, false);
}

// A site that differs from the factory defaults in its header and in one zone byte.
struct CustomSite {
    SiteDetails site{{1, 2, 3, 4, 5}, 4711, "Mill Lane", "0W123"};
    PanelDefinition panel;
    CustomSite()
    {
        panel.SetAllDefaults(true);
        // Flipping bits makes the byte differ from the default whatever that is, where a fixed
        // value might happen to equal it. It has to come after the defaults are set, which would
        // otherwise overwrite it.
        panel.zones.working()[3] ^= 0x5A;
    }
};

TEST(NewSiteSteps, WithoutADefaultEntryFactoryDefaultsAreBuiltAndSaved)
{
    InMemoryDatabase memory;
    // Filled with values that are not blank, so that the clearing of location, phone and code can
    // be seen.
    SiteDetails site{{9, 9, 9, 9, 9}, 123, "old place", "555"};
    PanelDefinition panel;
    EXPECT_EQ(runNewSiteSteps(*memory.db, site, panel), NewSiteSource::FactoryDefaults);
    EXPECT_EQ(site.location, "");
    EXPECT_EQ(site.phone, "");
    EXPECT_EQ(site.securityCode, 0u);
    EXPECT_TRUE(panel.AllUnchanged());

    memory.db->setCurrentDirectory("\\");
    const Bytes stored = memory.db->openFile("default");
    // The shortest header is 18 bytes: 12 up to the end of the block checks, 4 for the code and a
    // closing zero for each of the two empty texts. Stopping here on less keeps the iterators
    // below inside the data.
    ASSERT_GE(stored.size(), 18u);
    EXPECT_EQ(stored[0], 0x02);
    EXPECT_EQ(stored[1], 0x06);
    // Block checks as they were, then code 0 and two empty texts, then the factory stores.
    EXPECT_EQ(Bytes(stored.begin() + 12, stored.begin() + 18), (Bytes{0, 0, 0, 0, 0, 0}));
    const Bytes factory = factoryStream();
    // Compared from byte 18 on, because the header carries the caller's block checks, all 9 here,
    // while the factory stream was written with those of a blank site.
    EXPECT_EQ(Bytes(stored.begin() + 18, stored.end()), Bytes(factory.begin() + 18, factory.end()));
}

TEST(NewSiteSteps, AnUnreadableDefaultEntryIsReplacedSilently)
{
    // A complete stream with its two version bytes swapped, 02 06 to 06 02, so the version is the
    // one thing wrong with it.
    const Bytes wrongVersion = [] {
        Bytes stream = factoryStream();
        stream[0] = 0x06;
        stream[1] = 0x02;
        return stream;
    }();
    // Besides the wrong version: a stream with the right version that ends after four bytes, an
    // empty entry, and noise that is the same on each run because its seed is fixed.
    const Bytes cases[] = {wrongVersion, Bytes{0x02, 0x06, 1, 2}, Bytes{}, randomBytes(40)};
    for (const Bytes& bad : cases) {
        // A fresh database for each case, so a good entry written in the previous round cannot
        // pass for this one's result.
        InMemoryDatabase memory;
        memory.db->addFile("default", bad);
        SiteDetails site;
        PanelDefinition panel;
        EXPECT_EQ(runNewSiteSteps(*memory.db, site, panel), NewSiteSource::FactoryDefaults);
        // The site was blank on entry, block checks included, so here the whole stream can be
        // compared, header and all.
        EXPECT_EQ(memory.db->openFile("default"), factoryStream());
    }
}

TEST(NewSiteSteps, TheDefaultEntryBecomesTheSiteAndEveryStoresDefaults)
{
    InMemoryDatabase memory;
    CustomSite custom;
    const Bytes customZones(custom.panel.zones.working().begin(), custom.panel.zones.working().end());
    saveAsDefaults(*memory.db, custom.site, custom.panel);

    SiteDetails site;
    PanelDefinition panel;
    EXPECT_EQ(runNewSiteSteps(*memory.db, site, panel), NewSiteSource::DefaultEntry);
    EXPECT_EQ(site, custom.site);
    // Nothing counts as changed although byte 3 differs from the factory value, because the loaded
    // data also become the defaults that changes are measured against.
    EXPECT_TRUE(panel.AllUnchanged());
    // An editor's Default button now restores the saved defaults, not the factory's.
    panel.zones.working()[3] = 0;
    // Brings back the record that holds byte 3, zeroed just above. Had the factory defaults stayed
    // in force, the byte would return without its flipped bits and the comparison would fail.
    panel.zones.RestoreRecordDefault(0);
    EXPECT_EQ(Bytes(panel.zones.working().begin(), panel.zones.working().end()), customZones);
}

TEST(SaveAsDefaults, WritesTheRootEntryWhateverTheCurrentFolder)
{
    InMemoryDatabase memory;
    memory.db->setCurrentDirectory("\\Configurations");
    CustomSite custom;
    saveAsDefaults(*memory.db, custom.site, custom.panel);
    // The folder that was current during the save must have stayed empty; a copy left there would
    // show that the entry went to the wrong place.
    EXPECT_EQ(memory.db->container().rootDir().Root()->findChild("Configurations")->childCount(), 0u);
    memory.db->setCurrentDirectory("\\");
    EXPECT_EQ(memory.db->openFile("default"), writeConfiguration(custom.site, custom.panel, false));
}

TEST(ConfigurationEntries, SavingUnderAnExistingNameReplacesIt)
{
    InMemoryDatabase memory;
    memory.db->setCurrentDirectory("\\Configurations");
    CustomSite custom;
    saveConfigurationEntry(*memory.db, "Smith", custom.site, custom.panel, false);
    // Changed between the two saves, so the loaded location tells which of them the entry holds.
    custom.site.location = "Elsewhere";
    saveConfigurationEntry(*memory.db, "SMITH", custom.site, custom.panel, false);

    const TMultiNode* folder = memory.db->container().rootDir().Current();
    // "Smith" and "SMITH" are one name to the database, so the second save leaves one entry and
    // not two. Loading by "smith" finds it as well.
    ASSERT_EQ(folder->childCount(), 1u);
    SiteDetails site;
    PanelDefinition panel;
    loadConfigurationEntry(*memory.db, "smith", site, panel);
    EXPECT_EQ(site.location, "Elsewhere");
}

// Sets up one entry that loads and two that fail for different reasons, all in the folder left
// current. site and panel play the configuration open in the program, which a failed load must not
// touch.
class RecentEntry : public ::testing::Test {
protected:
    RecentEntry()
    {
        memory.db->setCurrentDirectory("\\Configurations");
        saveConfigurationEntry(*memory.db, "Smith", custom.site, custom.panel, false);
        Bytes old = writeConfiguration(custom.site, custom.panel, false);
        // Only the first version byte is altered. The rest of the stream stays whole, so a refusal
        // can come from the version alone.
        old[0] = 0x01;
        memory.db->addFile("Ancient", old);
        // The version is right but the data end after four bytes, so this one fails while being
        // read.
        memory.db->addFile("Broken", Bytes{0x02, 0x06, 0, 0});
        site.location = "before";
    }

    InMemoryDatabase memory;
    CustomSite custom;
    SiteDetails site;
    PanelDefinition panel;
};

TEST_F(RecentEntry, LoadsTheNamedEntryOfTheCurrentFolder)
{
    const RecentEntryLoad load = loadRecentEntry(*memory.db, "Smith", site, panel);
    EXPECT_FALSE(load.failure);
    EXPECT_EQ(load.siteName, "Smith");
    EXPECT_EQ(load.status, "Smith Loaded");
    EXPECT_EQ(site, custom.site);
}

TEST_F(RecentEntry, FailuresAreReportedAndChangeNothing)
{
    const UserMessage incompatible{"Incorrect Data Version",
                                   "The Data File is NOT Compatible With this Version of the Program!",
                                   MessageIcon::Warning};
    // Used for Broken as well as Missing: an entry that exists but cannot be read gets the same
    // message as one that is not there. An unsuitable version alone has a message of its own.
    const UserMessage notFound{"File Not Found!!", "Could not locate the file", MessageIcon::Warning};
    const struct {
        const char* item;
        UserMessage message;
    } cases[] = {{"Ancient", incompatible}, {"Missing", notFound}, {"Broken", notFound}};
    for (const auto& c : cases) {
        // A marker for the open configuration, like the location "before". Both must survive, so a
        // load may hand over its result only once the whole entry has been read.
        panel.zones.working()[0] = 0x77;
        const RecentEntryLoad load = loadRecentEntry(*memory.db, c.item, site, panel);
        ASSERT_TRUE(load.failure) << c.item;
        EXPECT_EQ(*load.failure, c.message) << c.item;
        EXPECT_EQ(site.location, "before");
        EXPECT_EQ(panel.zones.working()[0], 0x77);
    }
}

TEST(RecentList, ShowsWhatTheStoreHoldsWithAcceleratorsAndWithoutPaths)
{
    MemorySettingsStore store;
    store.writeText(kRecentListKey, "Item0", "Smith");
    store.writeText(kRecentListKey, "Item1", "Configurations\\Jones");
    for (int i = 2; i < 10; ++i)
        store.writeText(kRecentListKey, "Item" + std::to_string(i), "x");
    const auto items = readRecentList(store);
    // Ten items are in the store, Item0 to Item9, and the list stops at eight.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(recentItemCaption(0, items[0]), "&1 Smith");
    // The number shown is the index plus one, with the ampersand making it the menu's access key.
    // Of "Configurations\Jones" the part after the backslash is shown.
    EXPECT_EQ(recentItemCaption(1, items[1]), "&2 Jones");
    // Missing items are left out, so an empty store gives an empty list and not eight blank
    // captions.
    EXPECT_TRUE(readRecentList(MemorySettingsStore{}).empty());
}

} // namespace
} // namespace kvt::test
