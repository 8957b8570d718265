#pragma once
// `TTZConfig`: the eight time zones, entered at a given time zone (`EditTimeZone`) from the hub
// and from the picker, with a week chart drawn from what the controls show.

#include "editors/FormTextBuilder.h"
#include "editors/RecordEditor.h"
#include "editors/TimeZoneChart.h"

namespace kvt {

namespace time_zone_editor {
const BindingTable& bindings();
const RecordEditorSpec& spec();
const FormTexts& texts();
} // namespace time_zone_editor

class TimeZoneEditor : public RecordEditor {
public:
    TimeZoneEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);

    // Opens at time zone n (1 to 8; anything else opens at 1). The window then runs modally and
    // afterwards reports displayedTimeZone().
    void EditTimeZone(int timeZone);
    int displayedTimeZone() const { return static_cast<int>(index()) + 1; }

    // The chart of what the controls show now (on every click of a day box or Invert).
    DaySchedule shownSchedule() const;
    std::vector<ChartLine> TZInfoChange(int imageHeight) const { return editorChart(shownSchedule(), imageHeight); }
};

} // namespace kvt
