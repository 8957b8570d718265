#include "platform/SystemLocalClock.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace kvt {

namespace {

// Days from the OLE Automation epoch (30 December 1899) to the Unix epoch.
constexpr double kOleDaysToUnixEpoch = 25569.0;
constexpr double kSecondsPerDay = 86400.0;

LocalDateTime fromQt(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime clock = t.time();
    return {d.year(), d.month(), d.day(), clock.hour(), clock.minute(), clock.second()};
}

// A change stated as the local wall-clock time just before it happens.
TimeZoneTransition transitionAt(const QTimeZone& zone, const QDateTime& atUtc)
{
    const int offsetBefore = zone.offsetFromUtc(atUtc.addSecs(-1));
    const QDateTime local = atUtc.toUTC().addSecs(offsetBefore);
    const QDate day = local.date();
    TimeZoneTransition t;
    t.month = static_cast<uint8_t>(day.month());
    t.week = static_cast<uint8_t>(day.day() + 7 > day.daysInMonth() ? 5 : (day.day() - 1) / 7 + 1);
    t.dayOfWeek = static_cast<uint8_t>(day.dayOfWeek() % 7); // Qt: Monday 1 to Sunday 7
    t.hour = static_cast<uint8_t>(local.time().hour());
    return t;
}

} // namespace

LocalDateTime SystemLocalClock::now() const { return fromQt(QDateTime::currentDateTime()); }

TimeZoneRules localTimeZoneRules()
{
    TimeZoneRules rules;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!zone.hasDaylightTime() || !zone.hasTransitions())
        return rules;
    rules.daylightInEffect = zone.isDaylightTime(now);
    const QDateTime yearStart(QDate(now.date().year(), 1, 1), QTime(0, 0), Qt::UTC);
    QTimeZone::OffsetData next = zone.nextTransition(yearStart);
    // A year has two changes; look a little further in case a zone has more.
    for (int i = 0; i < 4 && next.atUtc.isValid() && next.atUtc.date().year() == now.date().year(); ++i) {
        const TimeZoneTransition t = transitionAt(zone, next.atUtc);
        if (next.daylightTimeOffset > 0)
            rules.daylightStart = t;
        else
            rules.standardStart = t;
        next = zone.nextTransition(next.atUtc);
    }
    return rules;
}

std::function<double()> localOleClock()
{
    return [] {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        ::localtime_r(&seconds, &local);
        // The wall-clock reading, not UTC: OLE dates hold local time.
        const double localSeconds = static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff);
        return kOleDaysToUnixEpoch + localSeconds / kSecondsPerDay;
    };
}

std::string localTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace kvt
