#pragma once
// `TTimeZones`, the picker shared by the users, areas and outputs editors: eight boxes for the
// bits of a time-zone mask, a chart of the ticked time zones, and the time zone its pop-up menu
// configures.

#include "editors/EditorView.h"
#include "editors/FormTextBuilder.h"
#include "editors/TimeZoneChart.h"
#include "model/TZone_Class.h"

#include <cstdint>
#include <string>

namespace kvt {

namespace time_zone_picker {
std::string box(int timeZone); // "TZCheck1" .. "TZCheck8"
const FormTexts& texts();      // section "TZS"
} // namespace time_zone_picker

class TimeZonePicker {
public:
    static constexpr int kTimeZones = 8;

    // PickTimeZones, before the modal show: box k ticked exactly when bit k-1 is set.
    void show(EditorView& view, uint8_t mask);
    // After OK: the mask built from the boxes (Cancel keeps the caller's mask).
    uint8_t pickedMask(const EditorView& view) const;

    // A mouse press on box `tag` (1 to 8), or the focus moving to it from the keyboard.
    void TZCheckMouseDown(int tag);
    // The time zone "Configure Time Zone" opens the editor at; always 1 to 8.
    int zoneToConfigure() const { return remembered_; }

    // The chart of the ticked boxes' time zones, from the time-zone store.
    std::vector<ChartLine> chart(const EditorView& view, const TZone_Class& timeZones) const;

private:
    int remembered_ = 1;
};

} // namespace kvt
