/*
 * Reads the computer's local time and derives the daylight saving rules of its time zone for the
 * current year. The rules come from Qt's zone transitions: those that fall in the year are turned
 * into month, week, weekday and hour, and filed as the start of daylight or of standard time.
 */
#include "cli/PanelLocalClock.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace kvt::cli {

namespace {

LocalDateTime fromQt(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime clock = t.time();
    return {d.year(), d.month(), d.day(), clock.hour(), clock.minute(), clock.second()};
}

// A change stated as the local wall-clock time just before it happens.
TimeZoneTransition transitionAt(const QTimeZone& zone, const QDateTime& atUtc)
{
    // One second before the change the old offset still holds, so a change at 01:00 UTC from +1 to
    // +2 hours is stated as 02:00, not 03:00.
    const int offsetBefore = zone.offsetFromUtc(atUtc.addSecs(-1));
    const QDateTime local = atUtc.toUTC().addSecs(offsetBefore);
    const QDate day = local.date();
    TimeZoneTransition t;
    t.month = static_cast<uint8_t>(day.month());
    // Week 5 stands for the last such weekday of the month: with 31 days, day 25 gives 5 because
    // 25 + 7 > 31, while day 24 gives 23 / 7 + 1 = 4.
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
    // Without daylight time or a list of transitions the rules stay as default-constructed.
    if (!zone.hasDaylightTime() || !zone.hasTransitions())
        return rules;
    rules.daylightInEffect = zone.isDaylightTime(now);
    const QDateTime yearStart(QDate(now.date().year(), 1, 1), QTime(0, 0), Qt::UTC);
    QTimeZone::OffsetData next = zone.nextTransition(yearStart);
    // A year has two changes; look a little further in case a zone has more.
    for (int i = 0; i < 4 && next.atUtc.isValid() && next.atUtc.date().year() == now.date().year(); ++i) {
        const TimeZoneTransition t = transitionAt(zone, next.atUtc);
        // The offset in force after the change tells its kind; a later change of the same kind
        // replaces an earlier one.
        if (next.daylightTimeOffset > 0)
            rules.daylightStart = t;
        else
            rules.standardStart = t;
        next = zone.nextTransition(next.atUtc);
    }
    return rules;
}

} // namespace kvt::cli
