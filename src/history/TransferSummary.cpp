#include "history/TransferSummary.h"

namespace kvt {
namespace {

const std::string& doneText(TransferKind kind, const TransferSummaryTexts& texts)
{
    switch (kind) {
    case TransferKind::Read: return texts.read;
    case TransferKind::Write: return texts.write;
    case TransferKind::Update: return texts.update;
    case TransferKind::Clock: return texts.clock;
    case TransferKind::Events: break;
    }
    return texts.events;
}

std::string changesText(size_t count, const TransferSummaryTexts& texts)
{
    if (count == 0)
        return texts.noChange;
    if (count == 1)
        return texts.oneChange;
    std::string text = texts.manyChanges;
    const std::string number = std::to_string(count);
    if (const size_t at = text.find("%1"); at != std::string::npos)
        return text.replace(at, 2, number);
    // A translation that lost the place of the number still says it.
    return number + " " + text;
}

} // namespace

std::string transferSummary(TransferKind kind, std::optional<size_t> changedFields, const TransferSummaryTexts& texts)
{
    std::string summary = doneText(kind, texts);
    const bool changesFields = kind == TransferKind::Read || kind == TransferKind::Write;
    if (changesFields && changedFields)
        summary += ": " + changesText(*changedFields, texts);
    return summary;
}

} // namespace kvt
