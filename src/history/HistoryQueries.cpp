/*
 * Restores recorded configurations and compares two of them by loading both in full and running
 * configurationChanges over the results. A FormatError from unreadable bytes is rethrown as
 * HistoryError with the record's number in front.
 */
#include "history/HistoryQueries.h"

#include "history/ConfigurationSnapshot.h"
#include "history/HistoryError.h"
#include "util/FormatError.h"
#include "util/Latin1.h"

namespace kvt {

void loadRecordedConfiguration(const HistoryDatabase& history, int64_t id, SiteDetails& site, PanelDefinition& panel)
{
    const std::string name = "history record " + std::to_string(id);
    // Asked apart from the configuration, so an unknown number and a record that kept none give
    // different messages.
    if (!history.find(id))
        throw HistoryError("there is no " + name);
    const auto bytes = history.configuration(id);
    if (!bytes)
        throw HistoryError(name + " kept no configuration");
    try {
        restoreConfiguration(*bytes, site, panel);
    } catch (const FormatError& e) {
        throw HistoryError(name + ": " + e.what());
    }
}

std::vector<std::string> recordedDifferences(const HistoryDatabase& history, int64_t from, int64_t to)
{
    SiteDetails siteFrom, siteTo;
    PanelDefinition panelFrom, panelTo;
    loadRecordedConfiguration(history, from, siteFrom, panelFrom);
    loadRecordedConfiguration(history, to, siteTo, panelTo);
    std::vector<std::string> lines;
    // The comparison's lines are Latin-1, while the history's texts are UTF-8.
    for (const auto& line : configurationChanges(siteFrom, panelFrom, siteTo, panelTo))
        lines.push_back(latin1ToUtf8(line));
    return lines;
}

} // namespace kvt
