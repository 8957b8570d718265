/*
 * Translates between a time-zone mask and eight tick boxes, and charts the ticked zones. The view
 * holds the ticks, so the picked mask and the chart are worked out from the boxes at each call;
 * the picker itself remembers only the zone to configure.
 */
#include "editors/TimeZonePicker.h"

#include <utility>

namespace kvt {

namespace time_zone_picker {

std::string box(int timeZone) { return "TZCheck" + std::to_string(timeZone); }

const FormTexts& texts()
{
    static const FormTexts form = [] {
        TextPairs captions{{"Form", "Time Zones"},
                           {"OKBtn", "OK"},
                           {"CancelBtn", "Cancel"},
                           {"ConfigItem", "Configure Time Zone"},
                           {"ContinueItem", "Continue"}};
        // The names come from box(), as in the methods below, so texts and ticks reach the same
        // controls.
        for (int tz = 1; tz <= TimeZonePicker::kTimeZones; ++tz)
            captions.emplace_back(box(tz), "Time Zone " + std::to_string(tz));
        return buildFormTexts("TZS", captions, {}, {});
    }();
    return form;
}

} // namespace time_zone_picker

void TimeZonePicker::show(EditorView& view, uint8_t mask)
{
    // Box numbers start at 1 and bits at 0: mask 5 ticks boxes 1 and 3.
    for (int tz = 1; tz <= kTimeZones; ++tz)
        view.setChecked(time_zone_picker::box(tz), ((mask >> (tz - 1)) & 1) != 0);
}

uint8_t TimeZonePicker::pickedMask(const EditorView& view) const
{
    uint8_t mask = 0;
    for (int tz = 1; tz <= kTimeZones; ++tz)
        if (view.checked(time_zone_picker::box(tz)))
            mask = static_cast<uint8_t>(mask | (1u << (tz - 1)));
    return mask;
}

void TimeZonePicker::TZCheckMouseDown(int tag)
{
    // Other tags leave the old value, which keeps zoneToConfigure() within 1 to 8.
    if (tag >= 1 && tag <= kTimeZones)
        remembered_ = tag;
}

std::vector<ChartLine> TimeZonePicker::chart(const EditorView& view, const TZone_Class& timeZones) const
{
    std::vector<DaySchedule> ticked;
    // Ticks come from the window but schedules from the store, where box 3 reads record 2.
    for (int tz = 1; tz <= kTimeZones; ++tz)
        if (view.checked(time_zone_picker::box(tz)))
            ticked.push_back(scheduleOf(timeZones.record(static_cast<size_t>(tz - 1))));
    return pickerChart(ticked);
}

} // namespace kvt
