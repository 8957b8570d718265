#pragma once
// A data folder of the test's own, sites made from the factory defaults, and records made the
// way the programs make them.

#include "../database/ScratchFolder.h"

#include "history/SiteHistory.h"
#include "model/SiteAssignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kvt::test {

struct TestSite {
    SiteDetails details;
    PanelDefinition panel;
};

inline std::unique_ptr<TestSite> factorySite(const std::vector<std::string>& assignments = {})
{
    auto site = std::make_unique<TestSite>();
    site->panel.SetAllDefaults(true);
    for (const auto& a : assignments)
        applyAssignment(a, site->details, site->panel);
    return site;
}

inline constexpr HistoryTime kSomeTime{std::chrono::seconds(1'700'000'000)};

// Overwrites the page of `file` that holds `marker` (a record's text), as a failing disk would;
// returns the page's number (0 is the first), or -1 when the marker is not there. The file must
// hold everything itself: no write-ahead log beside it.
inline int spoilPageHolding(const std::filesystem::path& file, const std::string& marker)
{
    constexpr size_t kPage = 4096;
    auto bytes = ScratchFolder::read(file);
    const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    if (at == bytes.end())
        return -1;
    const size_t page = static_cast<size_t>(at - bytes.begin()) / kPage;
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(page * kPage);
    std::fill(start, std::min(start + kPage, bytes.end()), uint8_t{0xFF});
    ScratchFolder::write(file, bytes);
    return static_cast<int>(page);
}

// Records `count` clock settings over twenty sites; the middle one's operator is `middleOperator`.
inline void recordClockSettings(const std::filesystem::path& dataFolder, int count, const std::string& middleOperator)
{
    SiteHistory history(dataFolder);
    const auto site = factorySite();
    for (int n = 0; n < count; ++n) {
        CompletedTransfer t;
        t.time = kSomeTime + std::chrono::seconds(n);
        t.operatorName = n == count / 2 ? middleOperator : "VIZUZ";
        t.kind = TransferKind::Clock;
        t.siteName = "Site " + std::to_string(n % 20);
        if (!history.record(t, site->details, nullptr).kept())
            ADD_FAILURE() << "record " << n << " not kept";
    }
}

class HistoryFixture : public ::testing::Test {
protected:
    std::filesystem::path historyFile() const { return folder.path() / HistoryDatabase::kFileName; }

    CompletedTransfer transfer(TransferKind kind, const std::string& siteName, int secondsLater = 0) const
    {
        CompletedTransfer t;
        t.time = kSomeTime + std::chrono::seconds(secondsLater);
        t.operatorName = "VIZUZ";
        t.kind = kind;
        t.siteName = siteName;
        t.panelVersion = 620;
        t.panelChecks = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555};
        return t;
    }

    // Records through the programs' entry and expects it kept.
    int64_t record(TransferKind kind, const std::string& siteName, const TestSite& site)
    {
        const PanelDefinition* configuration = keepsConfiguration(kind) ? &site.panel : nullptr;
        const HistoryOutcome outcome =
            recordCompletedTransfer(folder.path(), transfer(kind, siteName), site.details, configuration);
        EXPECT_TRUE(outcome.kept()) << outcome.failure;
        return outcome.recordId.value_or(0);
    }

    ScratchFolder folder;
};

} // namespace kvt::test
