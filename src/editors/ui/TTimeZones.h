#pragma once
// The time-zone picker, shared by the users, areas and outputs editors: eight boxes for the bits
// of a time-zone mask, the timeline chart of the ticked time zones, and a pop-up menu on each box
// whose "Configure Time Zone" opens the time-zone editor at that box's time zone.

#include "editors/TimeZonePicker.h"
#include "editors/ui/ChartView.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/EditorWindow.h"

class QMenu;

namespace kvt::ui {

class TTimeZones : public EditorWindow {
public:
    static constexpr int kChartWidth = 524;
    // The chart's geometry runs from y = 76 to 132; the band above it is not drawn on.
    static constexpr int kChartTop = 70;
    static constexpr int kChartHeight = 66;

    TTimeZones(const EditorContext& context, QWidget* parent);

    // Shows the picker modally with the mask's boxes ticked; on OK the mask becomes the ticked
    // boxes and true is returned, otherwise the mask is left as it was.
    bool PickTimeZones(uint8_t& mask);
    // The two halves of PickTimeZones, around the modal show.
    void startPick(uint8_t mask) { picker_.show(view(), mask); }
    uint8_t pickedMask() { return picker_.pickedMask(view()); }

    // "Configure Time Zone": the time-zone editor at the remembered time zone, then the chart
    // again. Its changes stay whatever the picker's OK or Cancel.
    void configureTimeZone();
    const ChartView& chart() const { return *chart_; }
    QMenu& menu() { return *menu_; }

protected:
    void activate() override;

private:
    void drawChart();
    void remember(int timeZone);

    EditorContext context_;
    TimeZonePicker picker_;
    ChartView* chart_ = nullptr;
    QMenu* menu_ = nullptr;
};

} // namespace kvt::ui
