#pragma once
// One synchronisation of a data folder (the working copy) with the company database:
//
//   1. this computer's history records up (each stored once by its id, however often sent);
//   2. event files up (likewise);
//   3. sites changed here since their base version up; a site the company changed meanwhile
//      is a conflict: the company keeps its version as current, this computer's is kept whole as
//      a history record marked as a conflict, and the local file becomes the company's version;
//   4. sites changed by others down into the Config folder (a site changed here meanwhile is
//      left alone, never overwritten);
//   5. the company's history records this computer has not seen down into its history.
//
// Every step on the server is one transaction, and the sync state (SyncState.h) is written after
// the step, so a synchronisation interrupted anywhere leaves both sides consistent; the next one
// sends again what it cannot know arrived and the server recognises it.

#include "company/CompanyEvents.h"
#include "company/PgConnection.h"
#include "history/HistoryDatabase.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kvt {

struct SyncRequest {
    std::filesystem::path dataFolder;
    std::string operatorName;
    HistoryTime now{};
    std::vector<EventFileToSend> eventFiles;
};

struct SyncConflict {
    std::string site;
    int64_t keptVersion = 0; // the company's current version, now the local file
    std::string otherUid;    // the history record that keeps this computer's version
    int64_t otherRecord = 0; // that record's number in the local history (0 if not there)
};

struct SyncReport {
    size_t recordsUp = 0;
    size_t eventFilesUp = 0;
    size_t sitesUp = 0;
    size_t sitesDown = 0;
    size_t recordsDown = 0;
    std::vector<SyncConflict> conflicts;
    std::vector<std::string> notes; // sites left alone, files that did not read
};

// The points after a step's server transaction and before the sync state records it; a test
// seam that stops a synchronisation there as a kill would.
enum class SyncPoint { RecordsSent, EventFilesSent, SiteSent, SitesFetched, RecordsFetched };
using SyncCheckpoint = std::function<void(SyncPoint)>;

// CompanyError when the server refuses or goes away; what completed before stays done.
SyncReport synchronise(PgConnection& connection, HistoryDatabase& history, const SyncRequest& request,
                       const SyncCheckpoint& checkpoint = {});

} // namespace kvt
