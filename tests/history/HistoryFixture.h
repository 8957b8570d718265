#pragma once
// A data folder of the test's own, sites made from the factory defaults, and records made the
// way the programs make them.

#include "../database/ScratchFolder.h"

#include "history/SiteHistory.h"
#include "model/SiteAssignment.h"

#include <gtest/gtest.h>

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
