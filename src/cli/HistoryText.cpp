/*
 * Formats history records for output, as a text line or a JSON object. Both forms take their times
 * by one path: whole seconds go through secondsOf, are split into calendar fields by localtime_r
 * or gmtime_r, and timeText prints those fields.
 */
#include "cli/HistoryText.h"

#include <cstdio>
#include <ctime>

namespace kvt::cli {
namespace {

// The format must take six integers, year to second. tm_year counts from 1900 and tm_mon from 0,
// so 125 and 0 print as 2025-01.
std::string timeText(const std::tm& at, const char* format)
{
    char text[128];
    std::snprintf(text, sizeof text, format, at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min,
                  at.tm_sec);
    return text;
}

// Takes the count as seconds, which holds only while HistoryTime ticks in whole seconds.
std::time_t secondsOf(HistoryTime time) { return static_cast<std::time_t>(time.time_since_epoch().count()); }

} // namespace

std::string localTimeText(HistoryTime time)
{
    const std::time_t seconds = secondsOf(time);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return timeText(local, "%04d-%02d-%02d %02d:%02d:%02d");
}

std::string utcTimeText(HistoryTime time)
{
    const std::time_t seconds = secondsOf(time);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    return timeText(utc, "%04d-%02d-%02dT%02d:%02d:%02dZ");
}

std::string historyLine(const HistoryRecord& record)
{
    const HistoryFacts& f = record.facts;
    return std::to_string(record.id) + "  " + localTimeText(f.time) + "  " + std::string(transferKindName(f.kind)) +
           "  " + f.operatorName + "  " + f.site + "  " + std::to_string(record.changeCount) + " changes";
}

nlohmann::json historyJson(const HistoryRecord& record)
{
    const HistoryFacts& f = record.facts;
    return {{"id", record.id},
            {"time", utcTimeText(f.time)},
            {"localTime", localTimeText(f.time)},
            {"kind", std::string(transferKindName(f.kind))},
            {"operator", f.operatorName},
            {"site", f.site},
            {"location", f.location},
            {"version", f.panelVersion},
            {"checks", f.panelChecks},
            {"changes", record.changeCount},
            {"configuration", record.hasConfiguration}};
}

// Drops the fraction, so 12:00:05.9 becomes 12:00:05.
HistoryTime historyNow() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

} // namespace kvt::cli
