/*
 * Builds the sentence from a text for the kind of transfer and, for reads and writes with a known
 * count, a second text chosen by that count.
 */
#include "history/TransferSummary.h"

#include "util/Placeholder.h"

namespace kvt {
namespace {

const std::string& doneText(TransferKind kind, const TransferSummaryTexts& texts)
{
    switch (kind) {
    case TransferKind::Read: return texts.read;
    case TransferKind::Write: return texts.write;
    case TransferKind::Update: return texts.update;
    case TransferKind::Clock: return texts.clock;
    // Events leaves the switch for the final return, so the function returns a text for a value
    // outside the enum too.
    case TransferKind::Events: break;
    }
    return texts.events;
}

std::string changesText(size_t count, const TransferSummaryTexts& texts)
{
    // 0 and 1 have texts of their own; 3 fills the placeholder and gives "3 fields changed".
    if (count == 0)
        return texts.noChange;
    if (count == 1)
        return texts.oneChange;
    return fillPlaceholder(texts.manyChanges, std::to_string(count));
}

} // namespace

std::string transferSummary(TransferKind kind, std::optional<size_t> changedFields, const TransferSummaryTexts& texts)
{
    std::string summary = doneText(kind, texts);
    // A count passed with another kind is ignored. A read with count 0 still says "no field
    // changed", while one without a count ends after the first text.
    const bool changesFields = kind == TransferKind::Read || kind == TransferKind::Write;
    if (changesFields && changedFields)
        summary += ": " + changesText(*changedFields, texts);
    return summary;
}

} // namespace kvt
