#pragma once
// The site history as the programs use it: record a completed transfer, look records up.
//
// The desktop program keeps one SiteHistory for its data folder and, when FROM Panel, TO Panel,
// Update, a clock setting or an event read has completed, calls
//
//     const HistoryOutcome outcome = history.record(transfer, siteDetails, &panelDefinition);
//     for (const std::string& text : outcome.messages()) showOnStatusLine(text);
//
// (a null configuration for clock settings and event reads). record() never throws and never
// changes the site: a history that cannot be opened or written gives a failure text instead,
// and the file is opened again on the next call. The file is opened on first use and kept open.
// A file found damaged, on opening or while recording, is set aside and the record kept anew.

#include "history/HistoryDatabase.h"
#include "history/HistoryOutcome.h"
#include "history/HistoryRecord.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <filesystem>
#include <memory>

namespace kvt {

// What the caller knows of a completed transfer.
struct CompletedTransfer {
    HistoryTime time{};       // when it completed (UTC; the caller reads the clock)
    std::string operatorName; // the logged-in operator's name, UTF-8
    TransferKind kind = TransferKind::Read;
    std::string siteName;      // UTF-8; the key by which a site's records are found and compared
    uint16_t panelVersion = 0; // PanelIdentity::version
    BlockChecks panelChecks{}; // the panel's block check values after the transfer
};

// What the full check of the history file found. A damaged file has been set aside whole and a
// new one started; `notice` says where it went.
struct HistoryCheck {
    std::vector<std::string> problems; // none when the file is sound
    std::string notice;
};

class SiteHistory {
public:
    // history.sqlite in `dataFolder` (created when missing).
    explicit SiteHistory(std::filesystem::path dataFolder);
    ~SiteHistory();

    const std::filesystem::path& file() const { return file_; }

    // `site` gives the location (the model's Latin-1); `configuration` is the site's configuration
    // after the transfer, or null for clock settings and event reads. The changed fields are
    // found against the newest earlier configuration of the same site name.
    HistoryOutcome record(const CompletedTransfer& transfer, const SiteDetails& site,
                          const PanelDefinition* configuration);

    // The open database for listing and looking up (HistoryQueries.h); HistoryError when it
    // cannot be opened. `now` names a damaged file set aside; what the opening mended is in
    // database().opening().
    HistoryDatabase& database(HistoryTime now);

    // Reads every page of the file (the opening reads only the header and the schema).
    HistoryCheck check(HistoryTime now);

private:
    int64_t append(const CompletedTransfer& transfer, const SiteDetails& site, const PanelDefinition* configuration,
                   HistoryOutcome& outcome);
    // Closes the file and moves it aside; returns the notice.
    std::string setAside(const std::string& damage, HistoryTime now);

    std::filesystem::path file_;
    std::unique_ptr<HistoryDatabase> database_;
};

// One record without keeping the file open (the command line's way).
HistoryOutcome recordCompletedTransfer(const std::filesystem::path& dataFolder, const CompletedTransfer& transfer,
                                       const SiteDetails& site, const PanelDefinition* configuration);

// "the history file F was damaged (D); it was kept as G and a new one started"
std::string damagedHistoryNotice(const std::filesystem::path& file, const std::string& damage,
                                 const std::filesystem::path& keptAs);
// That notice for a file that opening set aside, or empty.
std::string describeOpening(const HistoryDatabase& database);

} // namespace kvt
