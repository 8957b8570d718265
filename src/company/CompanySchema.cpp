/*
 * Creates and upgrades the tables of the company database and provides the lock that its writers
 * share. The version stands in the company_schema table, and a database without that table counts
 * as version 0. bringCompanySchemaUpToDate applies one migration at a time, each in its own
 * transaction, until the version reaches this program's, while requireCurrentCompanySchema only
 * checks and throws.
 */
#include "company/CompanySchema.h"

#include <array>
#include <string>

namespace kvt {
namespace {

// A fixed key for pg_advisory_xact_lock: "kvt16" in ASCII.
constexpr int64_t kChangeLockKey = 0x6b76743136;

// Migration n takes a database from version n to version n + 1. Never edit one that has shipped.
constexpr std::array<const char*, kCompanySchemaVersion> kMigrations = {
    R"(CREATE TABLE company (
           id         text        PRIMARY KEY DEFAULT gen_random_uuid()::text,
           created_at timestamptz NOT NULL DEFAULT now());
       INSERT INTO company DEFAULT VALUES;
       CREATE SEQUENCE change_seq;
       CREATE TABLE site (
           name_key      text        PRIMARY KEY,
           name          text        NOT NULL,
           location      text        NOT NULL,
           phone         text        NOT NULL,
           configuration bytea       NOT NULL,
           version       integer     NOT NULL CHECK (version > 0),
           change_uid    text        NOT NULL,
           changed_by    text        NOT NULL,
           changed_at    timestamptz NOT NULL DEFAULT now(),
           changed_seq   bigint      NOT NULL);
       CREATE INDEX site_by_change ON site (changed_seq);
       CREATE INDEX site_by_prefix ON site (name_key text_pattern_ops);
       CREATE TABLE site_version (
           name_key      text        NOT NULL,
           version       integer     NOT NULL,
           configuration bytea       NOT NULL,
           change_uid    text        NOT NULL UNIQUE,
           changed_by    text        NOT NULL,
           changed_at    timestamptz NOT NULL DEFAULT now(),
           PRIMARY KEY (name_key, version));
       CREATE TABLE history_record (
           uid           text        PRIMARY KEY,
           seq           bigint      NOT NULL UNIQUE,
           time_utc      bigint      NOT NULL,
           operator      text        NOT NULL,
           kind          text        NOT NULL CHECK (kind IN ('read', 'write', 'update', 'clock', 'events')),
           site          text        NOT NULL,
           site_key      text        NOT NULL,
           location      text        NOT NULL,
           panel_version integer     NOT NULL,
           checks        integer[]   NOT NULL,
           configuration bytea,
           changes       text[]      NOT NULL,
           conflict      boolean     NOT NULL DEFAULT false,
           sent_by       text        NOT NULL DEFAULT current_user,
           sent_at       timestamptz NOT NULL DEFAULT now());
       CREATE INDEX history_record_by_site ON history_record (site_key, time_utc);
       CREATE TABLE event_file (
           uid      text        PRIMARY KEY,
           site     text        NOT NULL,
           site_key text        NOT NULL,
           time_utc bigint      NOT NULL,
           operator text        NOT NULL,
           bytes    bytea       NOT NULL,
           sent_by  text        NOT NULL DEFAULT current_user,
           sent_at  timestamptz NOT NULL DEFAULT now());
       CREATE INDEX event_file_by_site ON event_file (site_key, time_utc);
       CREATE TABLE reservation (
           site_key text        PRIMARY KEY,
           site     text        NOT NULL,
           operator text        NOT NULL,
           until    timestamptz,
           made_at  timestamptz NOT NULL DEFAULT now());)",
};

// to_regclass gives null for a missing table where a plain query would raise an error, and an
// error would abort the transaction that applyMigration has open when it asks.
bool hasSchemaTable(PgConnection& connection)
{
    return !connection.run("SELECT to_regclass('company_schema')").null(0, 0);
}

std::string tooNew(int version)
{
    return "the company database has schema version " + std::to_string(version) + ", newer than this program's (" +
           std::to_string(kCompanySchemaVersion) + "); use a newer program";
}

// PostgreSQL rolls back table changes too, so the new tables and the new version number appear
// together at commit or not at all. The caller keeps from below kCompanySchemaVersion, which keeps
// the array index in range.
void applyMigration(PgConnection& connection, int from)
{
    PgTransaction transaction(connection);
    // Taken before the table is created, because two sessions that create the same table at once
    // can collide even with IF NOT EXISTS.
    lockCompanyChanges(connection);
    connection.execute("CREATE TABLE IF NOT EXISTS company_schema (version integer NOT NULL)");
    // The caller read the version before the lock was held. If two programs both read 0, the
    // second waits here, then finds 1 and leaves without creating the tables again.
    if (companySchemaVersion(connection) != from)
        return; // another program got there first
    connection.execute(kMigrations[static_cast<size_t>(from)]);
    // Replaces the old number, so that the table holds a single row.
    connection.run("DELETE FROM company_schema");
    connection.run("INSERT INTO company_schema (version) VALUES ($1)", {from + 1});
    transaction.commit();
}

} // namespace

int companySchemaVersion(PgConnection& connection)
{
    if (!hasSchemaTable(connection))
        return 0;
    // max over an empty table still returns one row, holding null, so cell (0, 0) can be read
    // either way; null counts as version 0 like a missing table.
    const PgRows rows = connection.run("SELECT max(version) FROM company_schema");
    return rows.null(0, 0) ? 0 : static_cast<int>(rows.integer(0, 0));
}

void bringCompanySchemaUpToDate(PgConnection& connection)
{
    // The version is read again after each step instead of counted up, since another program may
    // have moved it on in the meantime.
    for (int version = companySchemaVersion(connection); version < kCompanySchemaVersion;
         version = companySchemaVersion(connection))
        applyMigration(connection, version);
    // Catches a database that was newer from the start, for which the loop never runs, as well as
    // one that a newer program upgraded during the loop.
    if (const int version = companySchemaVersion(connection); version > kCompanySchemaVersion)
        throw CompanyError(CompanyError::Kind::Schema, tooNew(version));
}

// Changes nothing in the database, so a role that may not create tables can call it. A newer
// schema is refused as well as an older one, and version 0 gets its own text because there is
// nothing to upgrade yet.
void requireCurrentCompanySchema(PgConnection& connection)
{
    const int version = companySchemaVersion(connection);
    if (version > kCompanySchemaVersion)
        throw CompanyError(CompanyError::Kind::Schema, tooNew(version));
    if (version < kCompanySchemaVersion)
        throw CompanyError(CompanyError::Kind::Schema,
                           version == 0 ? "the company database has no tables yet; run 'kvt16 company init'"
                                        : "the company database has schema version " + std::to_string(version) +
                                              "; run 'kvt16 company init' to bring it up to date");
}

// The lock has no unlock call: PostgreSQL releases it when the transaction ends. Callers must
// therefore open a PgTransaction first, or it would be gone as soon as this statement finished. It
// is advisory, so it holds back only those who ask for the same key, and plain reads go on.
void lockCompanyChanges(PgConnection& connection)
{
    connection.run("SELECT pg_advisory_xact_lock($1)", {kChangeLockKey});
}

} // namespace kvt
