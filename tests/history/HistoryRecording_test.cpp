// What a record keeps: its facts, the configuration the transfer left, and the changed fields
// against the same site's previous configuration.

#include "HistoryFixture.h"

#include "history/HistoryError.h"
#include "history/HistoryQueries.h"
#include "model/SiteDiff.h"

#include <sqlite3.h>

namespace kvt::test {
namespace {

using Strings = std::vector<std::string>;

class HistoryRecording : public HistoryFixture {
protected:
    // Each call opens the file afresh, so what is checked has come from the file and not from the
    // history that recorded it.
    HistoryDatabase open() { return HistoryDatabase(historyFile(), kSomeTime); }
};

TEST_F(HistoryRecording, ChangesAreTheEditedFieldsAgainstTheSitesPreviousConfiguration)
{
    auto read = factorySite();
    auto edited = factorySite({"Zone_Class[2].EntryDelay=30", "location=Shop"});
    // The check values follow from the fields and are kept per record, not as changes.
    edited->details.blockChecks = {1, 2, 3, 4, 5};
    // Jones differs from Smith in a field of its own: compared with Jones, the write below would
    // also list Zone_Class[3].EntryDelay going from 45 back to 0.
    auto other = factorySite({"Zone_Class[3].EntryDelay=45"});

    const int64_t first = record(TransferKind::Read, "Smith", *read);
    record(TransferKind::Read, "Jones", *other);   // another site is never the previous one
    record(TransferKind::Clock, "Smith", *edited); // nor is a record without a configuration
    const int64_t written = record(TransferKind::Write, "Smith", *edited);
    const int64_t second = record(TransferKind::Read, "smith", *edited); // names match without regard to case

    HistoryDatabase history = open();
    EXPECT_EQ(history.changes(first), Strings{});
    // Compared with the first read, which had no location and a delay of 0. The Jones read and the
    // clock setting in between are passed over, and the five check values give no line.
    EXPECT_EQ(history.changes(written), (Strings{R"(location: "" -> "Shop")", "Zone_Class[2].EntryDelay: 0 -> 30"}));
    EXPECT_EQ(history.changes(second), Strings{});
    EXPECT_EQ(history.find(written)->changeCount, 2);
    // The second read holds the same configuration as the write, so first against second must give
    // the same lines that the write recorded.
    EXPECT_EQ(recordedDifferences(history, first, second), history.changes(written));
}

TEST_F(HistoryRecording, ARecordKeepsItsFactsAndTheConfiguration)
{
    // The location is given with the single byte E9, the site name below in UTF-8. The facts hold
    // both in UTF-8, as C3 A9, while the loaded configuration must come back equal to the
    // original.
    auto site = factorySite({"location=Caf\xE9 Rouge", "Numb_Class[0].Number=0W123", "securityCode=4711"});
    site->details.blockChecks = {0xAAAA, 0xBBBB, 0xCCCC, 0xDDDD, 0xEEEE};
    const int64_t id = record(TransferKind::Update, "Caf\xC3\xA9", *site);

    HistoryDatabase history = open();
    const auto kept = history.find(id);
    ASSERT_TRUE(kept);
    // Two sets of check values are in play: the facts keep those of the transfer, 0x1111 to
    // 0x5555, not the 0xAAAA to 0xEEEE of the site's details.
    EXPECT_EQ(kept->facts, (HistoryFacts{kSomeTime,
                                         "VIZUZ",
                                         TransferKind::Update,
                                         "Caf\xC3\xA9",
                                         "Caf\xC3\xA9 Rouge",
                                         620,
                                         {0x1111, 0x2222, 0x3333, 0x4444, 0x5555}}));
    EXPECT_TRUE(kept->hasConfiguration);

    TestSite loaded;
    loadRecordedConfiguration(history, id, loaded.details, loaded.panel);
    EXPECT_EQ(loaded.details, site->details);
    EXPECT_EQ(diffSites(loaded.details, loaded.panel, site->details, site->panel), Strings{});
}

TEST_F(HistoryRecording, EventsAndClockSettingsKeepNoConfiguration)
{
    auto site = factorySite();
    const int64_t clock = record(TransferKind::Clock, "Smith", *site);
    const int64_t events = record(TransferKind::Events, "Smith", *site);
    HistoryDatabase history = open();
    for (const int64_t id : {clock, events}) {
        EXPECT_FALSE(history.find(id)->hasConfiguration);
        TestSite loaded;
        EXPECT_THROW(loadRecordedConfiguration(history, id, loaded.details, loaded.panel), HistoryError);
    }
    // Fails on two counts: the clock setting has no configuration, and only records 1 and 2 exist.
    EXPECT_THROW(recordedDifferences(history, clock, 99), HistoryError);
}

TEST_F(HistoryRecording, RecordingLeavesTheOpenSiteAsItWas)
{
    auto site = factorySite();
    applyAssignment("Zone_Class[1].EntryDelay=5", site->details, site->panel);
    // Recording could wrongly clear the mark of an edit, so there has to be one to begin with.
    ASSERT_FALSE(site->panel.AllUnchanged());
    record(TransferKind::Write, "Smith", *site);
    // Still unsaved: the desktop program asks to save it before a Load.
    EXPECT_FALSE(site->panel.AllUnchanged());
}

TEST_F(HistoryRecording, ListsAreNewestFirstAndBySite)
{
    auto site = factorySite();
    // Names that would change a statement spliced into SQL text are only names here.
    const std::string odd = "O'Brien\"; DROP TABLE transfer_record; --";
    record(TransferKind::Read, "Smith", *site);
    record(TransferKind::Read, odd, *site);
    record(TransferKind::Write, "SMITH", *site);

    HistoryDatabase history = open();
    auto ids = [](const std::vector<HistoryRecord>& records) {
        std::vector<int64_t> numbers;
        for (const auto& r : records)
            numbers.push_back(r.id);
        return numbers;
    };
    // All three transfers carry the same time, so the order among them follows the record numbers.
    EXPECT_EQ(ids(history.list()), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_EQ(ids(history.list("smith")), (std::vector<int64_t>{3, 1}));
    EXPECT_EQ(ids(history.list(odd)), (std::vector<int64_t>{2}));
    EXPECT_EQ(history.list(odd).front().facts.site, odd);
    EXPECT_EQ(ids(history.list("nobody")), std::vector<int64_t>{});
    EXPECT_FALSE(history.find(4));
}

TEST_F(HistoryRecording, RecordsCanBeNeitherChangedNorDeleted)
{
    record(TransferKind::Read, "Smith", *factorySite());
    // The edit gives changed_field a row. A statement that touched no row would succeed and prove
    // nothing about the protection.
    record(TransferKind::Write, "Smith", *factorySite({"Zone_Class[2].EntryDelay=30"}));
    sqlite3* db = nullptr;
    // A raw connection goes past the program's own code, so a refusal must come from the file
    // itself.
    ASSERT_EQ(sqlite3_open(historyFile().c_str(), &db), SQLITE_OK);
    for (const char* sql : {"UPDATE transfer_record SET operator = 'someone'", "DELETE FROM transfer_record",
                            "DELETE FROM configuration", "UPDATE changed_field SET line = ''"})
        EXPECT_NE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    EXPECT_EQ(open().find(1)->facts.operatorName, "VIZUZ");
}

} // namespace
} // namespace kvt::test
