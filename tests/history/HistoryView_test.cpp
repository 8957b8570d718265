// The rules of the history window without the window: what a selection of records shows and who
// may load a version.

#include "HistoryFixture.h"

#include "history/HistoryView.h"

#include <map>

namespace kvt::test {
namespace {

using Strings = std::vector<std::string>;

class HistoryView : public HistoryFixture {
protected:
    HistoryDatabase open() { return HistoryDatabase(historyFile(), kSomeTime); }
};

TEST_F(HistoryView, OneRecordShowsItsChangesTwoTheirDifferencesOlderToNewer)
{
    // The delay goes 0, 30, 45 over the three configurations, so the expected lines below tell
    // which two were compared.
    const int64_t first = record(TransferKind::Read, "Smith", *factorySite());
    record(TransferKind::Write, "Smith", *factorySite({"Zone_Class[2].EntryDelay=30"}));
    const int64_t third = record(TransferKind::Write, "Smith", *factorySite({"Zone_Class[2].EntryDelay=45"}));
    const int64_t clock = record(TransferKind::Clock, "Smith", *factorySite());
    HistoryDatabase history = open();

    EXPECT_EQ(viewOfSelection(history, {}).shows, SelectionShows::Nothing);
    const SelectionView one = viewOfSelection(history, {third});
    EXPECT_EQ(one.shows, SelectionShows::Changes);
    EXPECT_EQ(one.lines, Strings{"Zone_Class[2].EntryDelay: 30 -> 45"});
    // Selected newest first, compared oldest first.
    const SelectionView two = viewOfSelection(history, {third, first});
    EXPECT_EQ(two.shows, SelectionShows::Differences);
    // The step from 0 to 45 skips the 30 in between: the two configurations are compared directly,
    // not by joining the changes recorded along the way. The reverse order would read 45 -> 0.
    EXPECT_EQ(two.lines, Strings{"Zone_Class[2].EntryDelay: 0 -> 45"});
    // Three are too many even though only two of them hold a configuration.
    EXPECT_EQ(viewOfSelection(history, {first, third, clock}).shows, SelectionShows::TooMany);

    // recordedDifferences throws for a record without a configuration; here the window gets a
    // failure text and no lines instead.
    const SelectionView withClock = viewOfSelection(history, {first, clock});
    EXPECT_EQ(withClock.lines, Strings{});
    EXPECT_NE(withClock.failure.find("kept no configuration"), std::string::npos) << withClock.failure;
}

TEST_F(HistoryView, TheFirstConfigurationOfEachSiteIsMarkedFirst)
{
    // A clock setting keeps no configuration, so the read after it is still the site's first.
    const int64_t clock = record(TransferKind::Clock, "Smith", *factorySite());
    const int64_t read = record(TransferKind::Read, "Smith", *factorySite());
    const int64_t jones = record(TransferKind::Read, "Jones", *factorySite());
    // Upper case, yet still the site Smith, which already has a configuration; taken as a new site
    // it would be marked first too.
    const int64_t write = record(TransferKind::Write, "SMITH", *factorySite({"Zone_Class[2].EntryDelay=30"}));
    HistoryDatabase history = open();
    std::map<int64_t, bool> first;
    for (const HistoryRecord& r : history.list())
        first[r.id] = r.firstOfSite;
    EXPECT_EQ(first, (std::map<int64_t, bool>{{clock, false}, {read, true}, {jones, true}, {write, false}}));
    // Judges a whole selection: it has to be exactly one record, so two that are each the first of
    // their site still give false.
    EXPECT_TRUE(isFirstOfSite(std::vector<HistoryRecord>{*history.find(read)}));
    EXPECT_FALSE(isFirstOfSite(std::vector<HistoryRecord>{*history.find(write)}));
    EXPECT_FALSE(isFirstOfSite(std::vector<HistoryRecord>{*history.find(read), *history.find(jones)}));
}

TEST_F(HistoryView, TheOpenSiteOrEverySiteNewestFirst)
{
    const int64_t a = record(TransferKind::Read, "Smith", *factorySite());
    const int64_t b = record(TransferKind::Read, "Jones", *factorySite());
    const int64_t c = record(TransferKind::Write, "smith", *factorySite());
    HistoryDatabase history = open();
    auto ids = [](const std::vector<HistoryRecord>& records) {
        std::vector<int64_t> numbers;
        for (const auto& r : records)
            numbers.push_back(r.id);
        return numbers;
    };
    // The last argument widens the list from the open site to every site. Both a and c belong to
    // the open site although neither is written SMITH.
    EXPECT_EQ(ids(listedRecords(history, "SMITH", false)), (std::vector<int64_t>{c, a}));
    EXPECT_EQ(ids(listedRecords(history, "SMITH", true)), (std::vector<int64_t>{c, b, a}));
}

// Builds an operator with the given rights set to 1 and the others left as OperatorLogin starts
// out, so a test can tell single rights apart.
OperatorLogin loginWith(std::initializer_list<Right> rights)
{
    OperatorLogin login;
    login.name = "VIZUZ";
    for (Right r : rights)
        login.Rights[indexOf(r)] = 1;
    return login;
}

TEST(LoadThisVersion, OneRecordWithAConfigurationForRight13Or14)
{
    HistoryRecord kept;
    kept.hasConfiguration = true;
    HistoryRecord clock;
    // The rule is asked with records made in memory: what counts is how many are selected and
    // whether the one holds a configuration. A record starts out without one, so clock needs no
    // setting.
    const std::vector<HistoryRecord> one{kept}, none{}, two{kept, kept}, noConfiguration{clock};
    const OperatorLogin viewer = loginWith({Right::ViewConfiguration});
    const OperatorLogin changer = loginWith({Right::ChangeConfiguration});
    // Several rights, but neither of the two that count, so holding many does not help.
    const OperatorLogin other = loginWith({Right::DownloadFromPanel, Right::UploadToPanel, Right::DeleteConfiguration});

    EXPECT_TRUE(mayLoadVersion(viewer, one));
    EXPECT_TRUE(mayLoadVersion(changer, one));
    EXPECT_FALSE(mayLoadVersion(other, one));
    EXPECT_FALSE(mayLoadVersion(changer, none));
    EXPECT_FALSE(mayLoadVersion(changer, two));
    EXPECT_FALSE(mayLoadVersion(changer, noConfiguration));
    EXPECT_TRUE(historyRights().isMetBy(viewer));
    EXPECT_FALSE(historyRights().isMetBy(other));
}

} // namespace
} // namespace kvt::test
