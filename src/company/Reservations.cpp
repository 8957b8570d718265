/*
 * Keeps site reservations as rows of the reservation table, one per site key. Reserving and
 * releasing take the same course: open a transaction, call lockCompanyChanges, look for another
 * operator's reservation in force, then refuse or change the row and commit. A refusal throws
 * before the commit, so the transaction rolls back. Expiry is judged by the caller's now, not by
 * the server's clock.
 */
#include "company/Reservations.h"

#include "company/CompanySchema.h"
#include "company/SyncState.h"

namespace kvt {
namespace {

// to_timestamp takes seconds since 1970, so this is right only while HistoryTime counts whole
// seconds from that epoch.
int64_t secondsOf(HistoryTime time) { return time.time_since_epoch().count(); }

// A statement using this must pass now as its second value. The end is exclusive: with until and
// now both 1000, 1000 > 1000 is false and the reservation has expired.
constexpr const char* kInForce = "(until IS NULL OR until > to_timestamp($2))";

// The reservation of another operator still in force, if any (inside the transaction). Its row is
// locked (FOR UPDATE), which takes UPDATE as well as SELECT.
std::optional<Reservation> heldByOther(PgConnection& connection, const std::string& site,
                                       const std::string& operatorName, HistoryTime now)
{
    // The site is matched by its folded key, but operator names are compared exactly, so "OPS" and
    // "ops" are two different holders.
    const PgRows rows = connection.run(std::string("SELECT site, operator, extract(epoch FROM until)::bigint"
                                                   " FROM reservation WHERE site_key = $1 AND ") +
                                           kInForce + " AND operator <> $3 FOR UPDATE",
                                       {siteKey(site), secondsOf(now), operatorName});
    if (rows.empty())
        return std::nullopt;
    Reservation held{rows.text(0, 0), rows.text(0, 1), std::nullopt};
    if (!rows.null(0, 2))
        held.until = HistoryTime(std::chrono::seconds(rows.integer(0, 2)));
    return held;
}

[[noreturn]] void refuseHeld(const Reservation& held)
{
    throw CompanyError(CompanyError::Kind::Failed, "site " + held.site + " is reserved by " + held.operatorName);
}

} // namespace

void reserveSite(PgConnection& connection, const std::string& site, const std::string& operatorName,
                 std::optional<HistoryTime> until, HistoryTime now)
{
    namingPrivilege("reserve site " + site, "SELECT, INSERT and UPDATE on reservation", [&] {
        PgTransaction transaction(connection);
        lockCompanyChanges(connection);
        // This must come before the insert, whose conflict clause overwrites the row whoever holds
        // it.
        if (const auto held = heldByOther(connection, site, operatorName, now))
            refuseHeld(*held);
        // A conflict here means the operator's own reservation, which is renewed, or another's
        // expired one, which is taken over. Without an until, to_timestamp(NULL) stores NULL,
        // which stands for "until released".
        connection.run("INSERT INTO reservation (site_key, site, operator, until) VALUES ($1, $2, $3, to_timestamp($4))"
                       " ON CONFLICT (site_key) DO UPDATE SET site = excluded.site, operator = excluded.operator,"
                       " until = excluded.until, made_at = now()",
                       {siteKey(site), site, operatorName, until ? PgValue(secondsOf(*until)) : PgValue()});
        transaction.commit();
    });
}

bool releaseSite(PgConnection& connection, const std::string& site, const std::string& operatorName, HistoryTime now)
{
    // UPDATE is among the privileges although no row is updated, because heldByOther locks with
    // FOR UPDATE.
    return namingPrivilege("release site " + site, "SELECT, UPDATE and DELETE on reservation", [&] {
        PgTransaction transaction(connection);
        lockCompanyChanges(connection);
        if (const auto held = heldByOther(connection, site, operatorName, now))
            refuseHeld(*held);
        // The row left at this point is the operator's own or an expired one, so the delete needs
        // no operator condition. Clearing another's expired row also returns true.
        const PgRows gone =
            connection.run("DELETE FROM reservation WHERE site_key = $1 RETURNING site", {siteKey(site)});
        transaction.commit();
        return !gone.empty();
    });
}

std::vector<Reservation> currentReservations(PgConnection& connection, HistoryTime now)
{
    // now is $1 here, so kInForce, which is tied to $2, cannot be reused.
    const PgRows rows = namingPrivilege("list the reservations", "SELECT on reservation", [&] {
        return connection.run("SELECT site, operator, extract(epoch FROM until)::bigint FROM reservation"
                              " WHERE until IS NULL OR until > to_timestamp($1) ORDER BY site_key",
                              {secondsOf(now)});
    });
    std::vector<Reservation> list;
    for (int r = 0; r < rows.size(); ++r) {
        Reservation reservation{rows.text(r, 0), rows.text(r, 1), std::nullopt};
        if (!rows.null(r, 2))
            reservation.until = HistoryTime(std::chrono::seconds(rows.integer(r, 2)));
        list.push_back(reservation);
    }
    return list;
}

} // namespace kvt
