#include "history/SiteHistory.h"

#include "history/ConfigurationSnapshot.h"
#include "history/HistoryError.h"
#include "util/FormatError.h"
#include "util/Latin1.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace kvt {
namespace {

std::vector<std::string> inUtf8(const std::vector<std::string>& latin1Lines)
{
    std::vector<std::string> lines;
    lines.reserve(latin1Lines.size());
    for (const auto& line : latin1Lines)
        lines.push_back(latin1ToUtf8(line));
    return lines;
}

// The changes against the site's previous configuration. Equal bytes are equal configurations
// (a read after a write, a second read), so nothing is decoded for them. One that can no longer
// be read is no reason to lose the new record: it is then kept without changes.
ChangeFinder changesTo(const SiteDetails& site, const PanelDefinition& configuration,
                       const std::vector<uint8_t>& snapshot)
{
    return [&site, &configuration, &snapshot](std::span<const uint8_t> previous) {
        if (std::equal(previous.begin(), previous.end(), snapshot.begin(), snapshot.end()))
            return std::vector<std::string>();
        SiteDetails previousSite;
        PanelDefinition previousPanel;
        try {
            restoreConfiguration(previous, previousSite, previousPanel);
        } catch (const FormatError&) {
            return std::vector<std::string>();
        }
        return inUtf8(configurationChanges(previousSite, previousPanel, site, configuration));
    };
}

NewHistoryRecord newRecord(const CompletedTransfer& transfer, const SiteDetails& site,
                           const PanelDefinition* configuration)
{
    NewHistoryRecord record;
    record.facts = {transfer.time,       transfer.operatorName,       transfer.kind,
                    transfer.siteName,   latin1ToUtf8(site.location), transfer.panelVersion,
                    transfer.panelChecks};
    if (configuration != nullptr)
        record.configuration = snapshotConfiguration(site, *configuration);
    return record;
}

} // namespace

SiteHistory::SiteHistory(std::filesystem::path dataFolder) : file_(dataFolder / HistoryDatabase::kFileName) {}

SiteHistory::~SiteHistory() = default;

HistoryDatabase& SiteHistory::database(HistoryTime now)
{
    if (!database_) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        database_ = std::make_unique<HistoryDatabase>(file_, now);
    }
    return *database_;
}

HistoryOutcome SiteHistory::record(const CompletedTransfer& transfer, const SiteDetails& site,
                                   const PanelDefinition* configuration)
{
    HistoryOutcome outcome;
    const bool opening = !database_;
    try {
        HistoryDatabase& history = database(transfer.time);
        if (opening)
            outcome.notice = describeOpening(history);
        const NewHistoryRecord record = newRecord(transfer, site, configuration);
        outcome.recordId = history.append(
            record, configuration != nullptr ? changesTo(site, *configuration, *record.configuration) : ChangeFinder());
    } catch (const std::exception& e) {
        outcome.failure = file_.string() + ": " + e.what();
        // Opened afresh next time: the lock may be gone, the file mended or replaced.
        database_.reset();
    }
    return outcome;
}

HistoryOutcome recordCompletedTransfer(const std::filesystem::path& dataFolder, const CompletedTransfer& transfer,
                                       const SiteDetails& site, const PanelDefinition* configuration)
{
    SiteHistory history(dataFolder);
    return history.record(transfer, site, configuration);
}

std::string describeOpening(const HistoryDatabase& database)
{
    const HistoryOpening& opening = database.opening();
    if (!opening.damagedKeptAs)
        return {};
    return "the history file " + database.file().string() + " was damaged (" + opening.damage + "); it was kept as " +
           opening.damagedKeptAs->string() + " and a new one started";
}

} // namespace kvt
