#pragma once
// What a viewer of the site history lists, what a selection of its records shows, and when it
// may load one: the rules of the history window, without the window.
//
// Header only: the history core's library lists its sources, and these are a few lines each.

#include "history/HistoryError.h"
#include "history/HistoryQueries.h"
#include "history/HistoryRights.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kvt {

// The records of the open site (its name as the history keeps it), or of every site; newest first.
inline std::vector<HistoryRecord> listedRecords(const HistoryDatabase& history, const std::string& siteName,
                                                bool everySite)
{
    return everySite ? history.list() : history.list(siteName);
}

enum class SelectionShows {
    Nothing,     // no record selected
    Changes,     // one: what it changed against the site's previous configuration
    Differences, // two: what differs from the older to the newer
    TooMany,     // more than two
};

struct SelectionView {
    SelectionShows shows = SelectionShows::Nothing;
    std::vector<std::string> lines; // "Store[i].Field: a -> b", UTF-8
    std::string failure;            // why they could not be found (a record without a configuration)
};

// The older of two records is the one recorded first, whichever was selected first.
inline SelectionView viewOfSelection(const HistoryDatabase& history, std::vector<int64_t> ids)
{
    SelectionView view;
    if (ids.empty())
        return view;
    if (ids.size() > 2) {
        view.shows = SelectionShows::TooMany;
        return view;
    }
    std::sort(ids.begin(), ids.end());
    view.shows = ids.size() == 1 ? SelectionShows::Changes : SelectionShows::Differences;
    try {
        view.lines = ids.size() == 1 ? history.changes(ids[0]) : recordedDifferences(history, ids[0], ids[1]);
    } catch (const HistoryError& e) {
        view.failure = e.what();
    }
    return view;
}

// One record selected that holds its site's first configuration: there is nothing earlier to
// count its changes from.
inline bool isFirstOfSite(std::span<const HistoryRecord> selected)
{
    return selected.size() == 1 && selected.front().firstOfSite;
}

// "Load this version": exactly one record, one that kept a configuration, for an operator with
// right 13 or 14.
inline bool mayLoadVersion(const OperatorLogin& login, std::span<const HistoryRecord> selected)
{
    return historyRights().isMetBy(login) && selected.size() == 1 && selected.front().hasConfiguration;
}

} // namespace kvt
