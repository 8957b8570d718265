/*
 * Turns a completed transfer into a history record and appends it through one database connection,
 * opened when first needed and shared by later calls. record() goes through append(), which opens
 * the file by way of database(), builds the record and passes on a ChangeFinder that compares it
 * with an earlier configuration. Damage met on the way leads to setAside() and a second append();
 * check() uses the same setAside() after a full read. An empty database_ means that the next
 * database() call opens the file again.
 */
#include "history/SiteHistory.h"

#include "history/ConfigurationSnapshot.h"
#include "history/DamagedHistoryFile.h"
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
    // The lambda holds references, so the site, the configuration and the snapshot must outlive
    // its use. append() sees to that: its local record, which owns the snapshot, exists until
    // history.append() returns.
    return [&site, &configuration, &snapshot](std::span<const uint8_t> previous) {
        // The form with four iterators compares the lengths too, so a snapshot that is merely the
        // beginning of the other counts as different.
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
    // The location alone is converted, because it is Latin-1 in the model; the operator and site
    // names arrive as UTF-8 and would be garbled by a second conversion.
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
        // A folder that cannot be made is not reported here; opening a file in it fails next and
        // gives the caller the error. If that throws, database_ stays empty and a later call tries
        // again.
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        database_ = std::make_unique<HistoryDatabase>(file_, now);
    }
    return *database_;
}

int64_t SiteHistory::append(const CompletedTransfer& transfer, const SiteDetails& site,
                            const PanelDefinition* configuration, HistoryOutcome& outcome)
{
    // Must be read before database() fills the pointer, so that an opening is described once and
    // not with each later record. On the retry after damage the notice is already set and is not
    // overwritten.
    const bool opening = !database_;
    HistoryDatabase& history = database(transfer.time);
    if (opening && outcome.notice.empty())
        outcome.notice = describeOpening(history);
    const NewHistoryRecord record = newRecord(transfer, site, configuration);
    return history.append(record, configuration != nullptr ? changesTo(site, *configuration, *record.configuration)
                                                           : ChangeFinder());
}

std::string SiteHistory::setAside(const std::string& damage, HistoryTime now)
{
    // The connection is closed before the move, so that this object no longer has the file open
    // when it gets its new name.
    database_.reset();
    const auto keptAs = setAsideDamagedHistory(file_, now);
    return damagedHistoryNotice(file_, damage, keptAs);
}

HistoryOutcome SiteHistory::record(const CompletedTransfer& transfer, const SiteDetails& site,
                                   const PanelDefinition* configuration)
{
    HistoryOutcome outcome;
    try {
        try {
            outcome.recordId = append(transfer, site, configuration, outcome);
        } catch (const HistoryDamaged& e) {
            // Damage in pages that opening does not read, met while recording: the file is set
            // aside as at opening and the record kept in a new one.
            outcome.notice = setAside(e.what(), transfer.time);
            // Damage met again here is not caught by the handler it is in: it reaches the outer
            // catch and becomes a failure text, so there is one retry at most.
            outcome.recordId = append(transfer, site, configuration, outcome);
        }
    } catch (const std::exception& e) {
        outcome.failure = file_.string() + ": " + e.what();
        // Opened afresh next time: the lock may be gone, the file mended or replaced.
        database_.reset();
    }
    return outcome;
}

HistoryCheck SiteHistory::check(HistoryTime now)
{
    HistoryCheck result;
    const bool opening = !database_;
    try {
        HistoryDatabase& history = database(now);
        // This call's opening has already replaced the damaged file, so its damage is the result
        // and the new file is not read through.
        if (opening && history.opening().damagedKeptAs) {
            result.problems = {history.opening().damage};
            result.notice = describeOpening(history);
            return result;
        }
        result.problems = history.integrityProblems();
    } catch (const HistoryDamaged& e) {
        // Damage can come as a list or as an exception; both end in problems, so the step below
        // treats them alike. Other errors, such as a lock, pass to the caller.
        result.problems = {e.what()};
    }
    if (!result.problems.empty())
        result.notice = setAside(result.problems.front(), now);
    return result;
}

HistoryOutcome recordCompletedTransfer(const std::filesystem::path& dataFolder, const CompletedTransfer& transfer,
                                       const SiteDetails& site, const PanelDefinition* configuration)
{
    SiteHistory history(dataFolder);
    return history.record(transfer, site, configuration);
}

std::string damagedHistoryNotice(const std::filesystem::path& file, const std::string& damage,
                                 const std::filesystem::path& keptAs)
{
    return "the history file " + file.string() + " was damaged (" + damage + "); it was kept as " + keptAs.string() +
           " and a new one started";
}

std::string describeOpening(const HistoryDatabase& database)
{
    const HistoryOpening& opening = database.opening();
    if (!opening.damagedKeptAs)
        return {};
    return damagedHistoryNotice(database.file(), opening.damage, *opening.damagedKeptAs);
}

} // namespace kvt
