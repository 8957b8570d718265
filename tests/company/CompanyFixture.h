#pragma once
// Laptops (data folders) that keep sites in their Config folder, record transfers and
// synchronise with a fresh company database on the private test cluster.

#include "../database/ScratchFolder.h"
#include "../history/HistoryFixture.h"
#include "PostgresCluster.h"

#include "company/CompanySchema.h"
#include "company/CompanySync.h"
#include "company/LocalSites.h"
#include "company/SyncState.h"
#include "database/SiteFile.h"
#include "history/HistoryExchange.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvt::test {

class Laptop {
public:
    Laptop(std::filesystem::path folder, std::string conninfo, std::string operatorName)
        : folder_(std::move(folder)), conninfo_(std::move(conninfo)), operator_(std::move(operatorName))
    {
        std::filesystem::create_directories(localSiteFolder(folder_));
    }

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path siteFile(const std::string& name) const { return localSiteFolder(folder_) / (name + ".C16"); }

    // A factory site with the assignments, saved in the Config folder.
    void newSite(const std::string& name, const std::vector<std::string>& assignments)
    {
        auto site = factorySite(assignments);
        saveSiteFile(siteFile(name), site->details, site->panel);
    }
    void editSite(const std::string& name, const std::vector<std::string>& assignments)
    {
        auto site = loadedSite(name);
        for (const auto& a : assignments)
            applyAssignment(a, site->details, site->panel);
        saveSiteFile(siteFile(name), site->details, site->panel);
    }
    std::unique_ptr<TestSite> loadedSite(const std::string& name) const
    {
        auto site = std::make_unique<TestSite>();
        loadSiteFile(siteFile(name), site->details, site->panel);
        return site;
    }
    std::string location(const std::string& name) const { return loadedSite(name)->details.location; }

    // A completed read of the site, recorded as the programs record it.
    void recordRead(const std::string& name)
    {
        auto site = loadedSite(name);
        CompletedTransfer t;
        t.time = kSomeTime;
        t.operatorName = operator_;
        t.kind = TransferKind::Read;
        t.siteName = name;
        ASSERT_TRUE(recordCompletedTransfer(folder_, t, site->details, &site->panel).kept());
    }

    SyncReport sync(const SyncCheckpoint& checkpoint = {}, std::vector<EventFileToSend> events = {})
    {
        PgConnection connection(conninfo_);
        HistoryDatabase history(folder_ / HistoryDatabase::kFileName, kSomeTime);
        SyncRequest request{folder_, operator_, kSomeTime, std::move(events)};
        return synchronise(connection, history, request, checkpoint);
    }

    std::vector<HistoryRecord> history() const
    {
        HistoryDatabase history(folder_ / HistoryDatabase::kFileName, kSomeTime);
        return history.list();
    }

private:
    std::filesystem::path folder_;
    std::string conninfo_;
    std::string operator_;
};

// A fresh company database with its schema, and what a test asks of it as the superuser.
class CompanyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(cluster.failure(), "");
        database = cluster.createDatabase();
        PgConnection connection(cluster.conninfo(database));
        bringCompanySchemaUpToDate(connection);
    }

    std::string conninfo(const std::string& role = "postgres") const { return cluster.conninfo(database, role); }
    Laptop laptop(const std::string& name, const std::string& operatorName, const std::string& role = "postgres")
    {
        return Laptop(scratch / name, conninfo(role), operatorName);
    }
    // A login role of the cluster (made once, roles being cluster-wide) with these grants in this
    // test's database.
    void grantRole(const std::string& role, const std::string& grants)
    {
        cluster.sql(database, "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '" + role +
                                  "') THEN CREATE ROLE " + role + " LOGIN; END IF; END $$; " + grants);
    }
    // The first column of the first row, as text.
    std::string value(const std::string& query)
    {
        PgConnection connection(conninfo());
        const PgRows rows = connection.run(query);
        return rows.empty() || rows.null(0, 0) ? std::string() : rows.text(0, 0);
    }

    PostgresCluster& cluster = sharedPostgresCluster();
    std::string database;
    ScratchFolder scratch;
};

} // namespace kvt::test
