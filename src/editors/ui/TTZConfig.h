#pragma once
// The time-zone editor window: the eight time zones with their days, Invert, start and end times,
// and the week chart `TZPict` of what the controls show. Opened from the hub and the picker.

#include "editors/TimeZoneEditor.h"
#include "editors/ui/ChartView.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TTZConfig : public RecordEditorWindow {
public:
    static constexpr int kChartWidth = 524;
    static constexpr int kChartHeight = 100;

    TTZConfig(const EditorContext& context, QWidget* parent);

    // Shows the editor modally at time zone n (1 to 8) and returns the time zone shown last.
    int EditTimeZone(int timeZone);
    // The time zone the window opens at when shown (EditTimeZone sets it before its modal show).
    void enterAt(int timeZone) { timeZone_ = timeZone; }

    const ChartView& chart() const { return *chart_; }

protected:
    void activate() override;
    void recordShown() override { TZInfoChange(); }

private:
    void TZInfoChange();

    TimeZoneEditor editor_;
    ControlFactory factory_;
    ChartView* chart_ = nullptr;
    int timeZone_ = 1;
};

} // namespace kvt::ui
