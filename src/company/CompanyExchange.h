#pragma once
// The company database for a program that carries on when it is away: one synchronisation of the
// data folder, or the reservations in force, each over a connection of its own, so that it can run
// away from the window's thread. Every failure comes back as a text to show, never as an
// exception; a server that cannot be reached says that the program works offline.

#include "company/CompanyEvents.h"
#include "company/CompanySync.h"
#include "company/Reservations.h"
#include "database/CustomerDatabase.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

struct SyncResult {
    std::optional<SyncReport> report; // none when it failed
    std::string failure;
};

struct ReservationsResult {
    std::optional<std::vector<Reservation>> reservations; // none when it failed
    std::string failure;
};

SyncResult synchroniseWithCompany(const std::string& conninfo, const SyncRequest& request);
ReservationsResult fetchReservations(const std::string& conninfo, HistoryTime now);

// "company database not reachable: <reason>; working offline" for a server that cannot be
// reached; else the reason.
std::string companyFailureText(const std::exception& e);

// The report as `kvt16 sync` prints it: the counts, then one line per conflict.
std::vector<std::string> syncReportLines(const SyncReport& report);

// The report as the desktop program shows it: the counts, and below them each conflict and note.
struct SyncMessage {
    std::string text;
    std::string details;
};
SyncMessage syncMessage(const SyncReport& report);

// The event files kept in the customer database's Events folder, named as kept there.
std::vector<EventFileToSend> eventFilesInDatabase(CustomerDatabase& database);

// The reservation of `site` among `reservations` (names match without regard to case), or null.
const Reservation* reservationOf(const std::vector<Reservation>& reservations, std::string_view site);

// Held by an operator other than `operatorName` (login names match without regard to case).
bool reservedByAnother(const Reservation* reservation, std::string_view operatorName);

} // namespace kvt
