/*
 * Supplies the time-zone window's control bindings, settings and texts, and adds a one-based entry
 * point and a live schedule to the common record editor. The binding table serves twice: the base
 * class shows and stores through it, and the form texts are built from it. The schedule for the
 * chart bypasses the record and is read from the controls, so it follows changes that are not
 * stored yet.
 */
#include "editors/TimeZoneEditor.h"

#include "model/TimeZoneRecord.h"

namespace kvt {

namespace time_zone_editor {

const BindingTable& bindings()
{
    using namespace TimeZoneRecord;
    static const std::string kDaysHint = "Which Days is this Zone Active";
    // Static because the spec keeps a pointer to this table, which must outlive every editor using
    // it.
    static const BindingTable table{
        bind::description("TZDetail", Description, "Description of the Time Zone"),
        bind::check("Sunday", Sunday, "Sunday", kDaysHint),
        bind::check("Monday", Monday, "Monday", kDaysHint),
        bind::check("Tuesday", Tuesday, "Tuesday", kDaysHint),
        bind::check("Wednesday", Wednesday, "Wednesday", kDaysHint),
        bind::check("Thursday", Thursday, "Thursday", kDaysHint),
        bind::check("Friday", Friday, "Friday", kDaysHint),
        bind::check("Saturday", Saturday, "Saturday", kDaysHint),
        bind::check("TZInvert", Inverted, "Invert", "Invert the Operation of the Time Zone"),
        bind::time("TZStart", StartTime, "Start Time", "Time Zones Start at 00 Secs"),
        bind::time("TZEnd", EndTime, "End Time", "Time Zones End at 59 Secs"),
    };
    return table;
}

const RecordEditorSpec& spec()
{
    // The values are matched to the struct's members by position, so their order counts. The
    // private masks are left out and stay empty.
    static const RecordEditorSpec spec{"TIME ZONES", "TZName",   "ZonLab", RecordNumbering::Decimal,
                                       "TZDetail",   &bindings()};
    return spec;
}

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions = recordEditorButtons();
        // The ZonLab caption also starts the record label, giving "Time Zone 3" for index 2.
        captions.insert(captions.end(), {{"Form", "Time Zone Configuration"}, {"ZonLab", "Time Zone"}});
        return buildFormTexts("TIME ZONES", captions, {}, bindings());
    }();
    return form;
}

} // namespace time_zone_editor

TimeZoneEditor::TimeZoneEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : RecordEditor(panel, panel.timeZones, view, login, time_zone_editor::spec())
{
}

void TimeZoneEditor::EditTimeZone(int timeZone)
{
    // Checked while still a signed int: 0 minus 1 cast to size_t would be a huge index. Zone 3
    // opens index 2; 0 or 9 opens index 0.
    const bool valid = timeZone >= 1 && timeZone <= static_cast<int>(count());
    FormActivate(valid ? static_cast<size_t>(timeZone - 1) : 0);
}

DaySchedule TimeZoneEditor::shownSchedule() const
{
    // These names must equal the control names in bindings(), in the Sunday-first order of
    // DaySchedule.
    static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    DaySchedule s;
    for (size_t d = 0; d < s.days.size(); ++d)
        s.days[d] = view_.checked(kDays[d]);
    s.start = view_.value("TZStart");
    s.end = view_.value("TZEnd");
    s.inverted = view_.checked("TZInvert");
    return s;
}

} // namespace kvt
