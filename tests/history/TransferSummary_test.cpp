#include "history/TransferSummary.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

struct SummaryCase {
    TransferKind kind;
    std::optional<size_t> changed;
    const char* expected;
};

TEST(TransferSummary, SaysWhatWasDoneAndHowManyFieldsChanged)
{
    const TransferSummaryTexts texts;
    for (const SummaryCase& c : std::initializer_list<SummaryCase>{
             {TransferKind::Read, 12, "Read FROM the panel: 12 fields changed"},
             {TransferKind::Read, 1, "Read FROM the panel: 1 field changed"},
             {TransferKind::Read, 0, "Read FROM the panel: no field changed"},
             {TransferKind::Write, 3, "Written TO the panel: 3 fields changed"},
             // The panel's memory was not known before the write: no count to give.
             {TransferKind::Write, std::nullopt, "Written TO the panel"},
             // Nothing but reads and writes changes fields; a count given anyway is not shown.
             {TransferKind::Update, 4, "Security code sent to the panel"},
             {TransferKind::Clock, std::nullopt, "Panel clock set"},
             {TransferKind::Events, 2, "Events obtained from the panel"},
         })
        EXPECT_EQ(transferSummary(c.kind, c.changed, texts), c.expected) << c.expected;
}

TEST(TransferSummary, TranslatedTextsPlaceTheCount)
{
    TransferSummaryTexts german;
    german.read = "Von der Zentrale gelesen";
    german.manyChanges = "%1 Felder geändert";
    EXPECT_EQ(transferSummary(TransferKind::Read, 7, german), "Von der Zentrale gelesen: 7 Felder geändert");
    // A translation without the placeholder keeps the number in front.
    german.manyChanges = "Felder geändert";
    EXPECT_EQ(transferSummary(TransferKind::Read, 7, german), "Von der Zentrale gelesen: 7 Felder geändert");
}

} // namespace
} // namespace kvt
