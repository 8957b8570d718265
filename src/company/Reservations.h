#pragma once
// Site reservations: an operator reserves a site before a visit, until a time or until released,
// so that colleagues see who is working on it. A site reserved by someone else, not yet expired,
// cannot be reserved or released by another operator.

#include "company/PgConnection.h"
#include "history/HistoryRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace kvt {

struct Reservation {
    std::string site;
    std::string operatorName;
    std::optional<HistoryTime> until; // none: until released
};

// One transaction each. CompanyError (Failed) naming the holder when another operator holds it.
void reserveSite(PgConnection& connection, const std::string& site, const std::string& operatorName,
                 std::optional<HistoryTime> until, HistoryTime now);
// False when the site was not reserved.
bool releaseSite(PgConnection& connection, const std::string& site, const std::string& operatorName, HistoryTime now);
// The reservations still in force at `now`, by site.
std::vector<Reservation> currentReservations(PgConnection& connection, HistoryTime now);

} // namespace kvt
