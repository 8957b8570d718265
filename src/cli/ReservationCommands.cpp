/*
 * Reserves and releases sites over the company connection and lists the current reservations. Each
 * command parses its arguments, checks the login, connects, and then makes its call through
 * companyCall. End times are typed and printed as local wall-clock minutes, but handled as seconds
 * since the epoch in between.
 */
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/CompanyConnection.h"
#include "cli/GroupUsage.h"
#include "cli/HistoryText.h"
#include "cli/LoginCheck.h"
#include "company/Reservations.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>

namespace kvt::cli {
namespace {

// Shared by the three commands, so even listing reservations needs the right to change the
// configuration.
const RightsRequirement kReserveRights = RightsRequirement::anyOf({Right::ChangeConfiguration});

// Passes the positional count as both minimum and maximum, so a command takes exactly that many,
// and adds the login and company options on top of its own.
Arguments::Spec reservationSpec(const char* usage, size_t positional, std::set<std::string> flags,
                                std::set<std::string> options)
{
    return withCompanyOption(withLoginOptions({usage, positional, positional, std::move(flags), std::move(options)}));
}

// "yyyy-mm-ddThh:mm" in this computer's local time.
HistoryTime parseUntil(const std::string& text, const Arguments& args)
{
    std::tm local{};
    char tail = 0;
    // Exactly five conversions must succeed: anything after the minutes would fill tail and make
    // it six. The length check refuses short forms such as 2025-1-2T3:4, which sscanf alone would
    // accept.
    if (text.size() != 16 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &local.tm_year, &local.tm_mon,
                                         &local.tm_mday, &local.tm_hour, &local.tm_min, &tail) != 5)
        throw UsageError("--until takes yyyy-mm-ddThh:mm, not " + text, args.usage());
    // Kept as typed, because mktime rewrites the fields when it normalizes them.
    const int month = local.tm_mon;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative value makes mktime work out for itself whether daylight time applies on that
    // date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // A day past the end of its month rolls over instead of failing: 31 April becomes 1 May, so
    // tm_mon turns from 3 into 4 and no longer matches month - 1, which is 3.
    if (seconds == -1 || local.tm_mon != month - 1)
        throw UsageError("--until " + text + " is not a time", args.usage());
    return HistoryTime(std::chrono::seconds(seconds));
}

// The reverse of parseUntil, in the same format; a reservation without an end is shown as a dash.
std::string untilText(const std::optional<HistoryTime>& until)
{
    if (!until)
        return "-";
    const std::time_t seconds = until->time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M", &local);
    return text;
}

int siteReserve(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, reservationSpec("usage: kvt16 site reserve NAME [--until yyyy-mm-ddThh:mm] --login NAME "
                                          "[--db FILE] [--company CONNINFO]",
                                          1, {}, {"--until"}));
    std::optional<HistoryTime> until;
    if (const auto text = args.option("--until"))
        until = parseUntil(*text, args);
    requireLogin(args, context, kReserveRights);
    const auto connection = connectToCompany(args, context);
    // One reading of the clock serves both the check and the reservation, so the two cannot
    // disagree. An end equal to now already counts as passed.
    const HistoryTime now = historyNow();
    if (until && *until <= now)
        throw CommandError("--until " + *args.option("--until") + " has passed");
    companyCall([&] { reserveSite(*connection, args.at(0), args.required(kLoginOption), until, now); });
    return kExitOk;
}

int siteRelease(const std::vector<std::string>& words, Context& context)
{
    Arguments args(
        words,
        reservationSpec("usage: kvt16 site release NAME --login NAME [--db FILE] [--company CONNINFO]", 1, {}, {}));
    requireLogin(args, context, kReserveRights);
    const auto connection = connectToCompany(args, context);
    // A false result from releaseSite is turned into an error, so a script can see from the exit
    // status that nothing was released.
    if (!companyCall([&] { return releaseSite(*connection, args.at(0), args.required(kLoginOption), historyNow()); }))
        throw CommandError("site " + args.at(0) + " is not reserved");
    return kExitOk;
}

int siteReservations(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, reservationSpec("usage: kvt16 site reservations [--json] --login NAME [--db FILE] "
                                          "[--company CONNINFO]",
                                          0, {"--json"}, {}));
    requireLogin(args, context, kReserveRights);
    const auto connection = connectToCompany(args, context);
    for (const Reservation& r : companyCall([&] { return currentReservations(*connection, historyNow()); })) {
        // JSON output is one object per line, not an array, so no rows gives no output. A missing
        // end is null there rather than the dash of the plain text.
        if (args.flag("--json"))
            context.out << nlohmann::json{{"site", r.site},
                                          {"operator", r.operatorName},
                                          {"until", r.until ? nlohmann::json(untilText(r.until)) : nlohmann::json()}}
                               .dump()
                        << "\n";
        else
            context.out << r.site << "  " << r.operatorName << "  " << untilText(r.until) << "\n";
    }
    return kExitOk;
}

} // namespace

// Has to list the same words as runReservationCommand, which takes whatever is neither reserve nor
// release as reservations.
bool isReservationCommand(const std::string& command)
{
    return command == "reserve" || command == "release" || command == "reservations";
}

int runReservationCommand(const std::string& command, const std::vector<std::string>& words, Context& context)
{
    if (command == "reserve")
        return siteReserve(words, context);
    if (command == "release")
        return siteRelease(words, context);
    return siteReservations(words, context);
}

} // namespace kvt::cli
