/*
 * Exchanges a data folder with the company database in a fixed order: records, event files and
 * sites go up, then sites and records come down. SyncState carries the progress between runs: it
 * is read at the start, and its marks move only after the server's part of a step is done. Sending
 * the sites also notes each local file's digest and which files did not load, and fetching relies
 * on both to decide whether a file may be overwritten. Records come down last, so that those kept
 * for conflicts can be found locally when the report is completed.
 */
#include "company/CompanySync.h"

#include "company/CompanyHistory.h"
#include "company/CompanySchema.h"
#include "company/CompanySites.h"
#include "company/LocalSites.h"
#include "company/SyncState.h"
#include "history/HistoryExchange.h"

#include <map>
#include <set>

namespace kvt {
namespace {

// Rows asked for at a time. A shorter answer ends a fetch loop, so exactly 500 rows cost one more
// query.
constexpr int kBatch = 500;

class Synchronisation {
public:
    Synchronisation(PgConnection& connection, HistoryDatabase& history, const SyncRequest& request,
                    const SyncCheckpoint& checkpoint)
        : connection_(connection), history_(history), request_(request), checkpoint_(checkpoint)
    {
    }

    SyncReport run()
    {
        requireCurrentCompanySchema(connection_);
        state_ = SyncState::read(request_.dataFolder);
        checkCompany();
        sendRecords();
        sendEvents();
        // Must come before fetchSites: it fills local_, files_ and unreadable_, and moves the base
        // of each site it sends.
        sendSites();
        fetchSites();
        fetchRecords();
        // Possible only now, since the record of a conflict reaches the local history through
        // fetchRecords.
        for (SyncConflict& conflict : report_.conflicts)
            conflict.otherRecord = recordNumberOf(history_, conflict.otherUid).value_or(0);
        return report_;
    }

private:
    void reached(SyncPoint point)
    {
        if (checkpoint_)
            checkpoint_(point);
    }

    // Runs before anything is sent, so a folder belonging to another company changes nothing on
    // either side. A folder without a company id adopts this one, and the id reaches the disk with
    // the state that sendRecords writes.
    void checkCompany()
    {
        const std::string id = connection_.run("SELECT id FROM company").text(0, 0);
        if (!state_.companyId.empty() && state_.companyId != id)
            throw CompanyError(CompanyError::Kind::Failed,
                               "this data folder was synchronised with another company database");
        state_.companyId = id;
    }

    void sendRecords()
    {
        // Read before the records are listed. A record made between the two calls may be sent now
        // and again next time, but it is never passed over.
        const int64_t newest = newestRecordNumber(history_);
        const auto records = recordsMadeHere(history_, state_.recordsSent);
        if (!records.empty())
            report_.recordsUp = namingPrivilege("store history records", "INSERT on history_record",
                                                [&] { return sendHistoryRecords(connection_, records); });
        reached(SyncPoint::RecordsSent);
        state_.recordsSent = newest;
        state_.write(request_.dataFolder);
    }

    // Keeps no mark in the state: the request's whole list is handed over each time.
    void sendEvents()
    {
        report_.eventFilesUp = namingPrivilege("store event files", "SELECT and INSERT on event_file", [&] {
            return sendEventFiles(connection_, request_.eventFiles, request_.operatorName, request_.now);
        });
        reached(SyncPoint::EventFilesSent);
    }

    void sendSites()
    {
        files_ = listSiteFiles(request_.dataFolder);
        for (const LocalSiteFile& file : scanLocalSites(request_.dataFolder)) {
            const std::string key = siteKey(file.name);
            const SiteBase base = baseOf(key);
            // An equal digest means the file is as the last exchange left it, and it is not even
            // loaded. Otherwise local_ gets the digest after sending, which for a conflict is that
            // of the replaced file.
            local_[key] = file.digest == base.digest ? file.digest : sendSite(file, base);
        }
        state_.write(request_.dataFolder);
    }

    // Returns the digest of the local file after the exchange.
    std::string sendSite(const LocalSiteFile& file, const SiteBase& base)
    {
        const std::string key = siteKey(file.name);
        LocalSite site;
        try {
            site = loadLocalSite(file);
        } catch (const std::exception& e) {
            // One file that does not load does not stop the others. Its base stays as it was, and
            // the key in unreadable_ keeps fetchSite from writing over it.
            report_.notes.push_back("site file " + file.file.filename().string() + ": " + e.what() + "; left alone");
            unreadable_.insert(key);
            return file.digest;
        }
        const SiteUpload upload =
            namingPrivilege("store site " + file.name, "SELECT, INSERT and UPDATE on site and site_version", [&] {
                return uploadSite(connection_, site, base.version, request_.operatorName, request_.now);
            });
        reached(SyncPoint::SiteSent);
        if (upload.outcome != SiteUpload::Outcome::Conflict) {
            report_.sitesUp += upload.outcome == SiteUpload::Outcome::Stored ? 1 : 0;
            // The base moves for AlreadyStored too, though that is not counted as sent. The digest
            // is the scan's, so an edit saved since then shows as a difference next time.
            state_.sites[key] = SiteBase{upload.version, file.digest};
            return file.digest;
        }
        // The 0 is the local record number, which run fills in at the end.
        report_.conflicts.push_back(SyncConflict{file.name, upload.version, upload.conflictUid, 0});
        // This computer's version is safe on the server: the local file becomes the current one.
        const LocalSiteFile written = writeLocalSite(request_.dataFolder, file.name, upload.current, files_);
        state_.sites[key] = SiteBase{upload.version, written.digest};
        // Written at once, because the file on disk has just been replaced; with the old base it
        // would look like a change made here.
        state_.write(request_.dataFolder);
        return written.digest;
    }

    SiteBase baseOf(const std::string& key) const
    {
        const auto it = state_.sites.find(key);
        return it == state_.sites.end() ? SiteBase{} : it->second;
    }

    void fetchSites()
    {
        for (;;) {
            const auto sites = namingPrivilege("read the sites", "SELECT on site", [&] {
                return sitesChangedSince(connection_, state_.sitesSeen, kBatch);
            });
            for (const CompanySite& site : sites)
                fetchSite(site);
            reached(SyncPoint::SitesFetched);
            // The rows come in change order, so the last one holds the highest number. The mark
            // passes sites that were left alone as well: their base stays old, so once such a file
            // loads and differs from it, sendSites offers it and the version check decides.
            if (!sites.empty())
                state_.sitesSeen = sites.back().changeNumber;
            state_.write(request_.dataFolder);
            if (sites.size() < static_cast<size_t>(kBatch))
                return;
        }
    }

    void fetchSite(const CompanySite& site)
    {
        const std::string key = siteKey(site.name);
        const SiteBase base = baseOf(key);
        // This computer's own uploads come back here, as their change numbers are above the mark.
        // A site just stored as version 4 has base 4 and is skipped.
        if (site.version <= base.version)
            return;
        const auto local = local_.find(key);
        // A file is replaced only when its digest equals the base's; a site with no local file is
        // simply written.
        if (unreadable_.count(key) || (local != local_.end() && local->second != base.digest)) {
            report_.notes.push_back("site " + site.name + " changed here meanwhile; version " +
                                    std::to_string(site.version) + " not written over it");
            return;
        }
        const LocalSiteFile written = writeLocalSite(request_.dataFolder, site.name, site.configuration, files_);
        state_.sites[key] = SiteBase{site.version, written.digest};
        local_[key] = written.digest;
        ++report_.sitesDown;
    }

    void fetchRecords()
    {
        for (;;) {
            const ArrivedRecords arrived = namingPrivilege("read the history", "SELECT on history_record", [&] {
                return historyRecordsSince(connection_, state_.recordsSeen, kBatch);
            });
            // Imported before the mark moves, so a stop in between fetches the same batch again.
            report_.recordsDown += importRecords(history_, arrived.records);
            reached(SyncPoint::RecordsFetched);
            state_.recordsSeen = arrived.lastChangeNumber;
            state_.write(request_.dataFolder);
            if (arrived.records.size() < static_cast<size_t>(kBatch))
                return;
        }
    }

    PgConnection& connection_;
    HistoryDatabase& history_;
    // This and the checkpoint are references to the caller's objects, which outlive this one
    // because it exists only within synchronise.
    const SyncRequest& request_;
    const SyncCheckpoint& checkpoint_;
    SyncState state_;
    SyncReport report_;
    std::map<std::string, std::string> local_; // local sites' digests by key
    SiteFilesByKey files_;                     // the Config folder's site files, listed once
    std::set<std::string> unreadable_;
};

} // namespace

SyncReport synchronise(PgConnection& connection, HistoryDatabase& history, const SyncRequest& request,
                       const SyncCheckpoint& checkpoint)
{
    return Synchronisation(connection, history, request, checkpoint).run();
}

} // namespace kvt
