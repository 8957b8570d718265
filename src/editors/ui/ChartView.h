#pragma once
// Draws a time-zone chart: the lines the core computed, with a black solid pen over the widget's
// background. `shift` moves the chart's coordinates up, so a chart whose top is not at 0 (the
// picker's, from y = 76) does not leave an empty band.

#include "editors/TimeZoneChart.h"

#include <QWidget>

#include <vector>

namespace kvt::ui {

class ChartView : public QWidget {
public:
    ChartView(int width, int height, int shift, QWidget* parent);

    void setLines(std::vector<ChartLine> lines);
    const std::vector<ChartLine>& lines() const { return lines_; }
    // The height the chart geometry is computed for.
    int chartHeight() const { return height() + shift_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartLine> lines_;
    int shift_;
};

} // namespace kvt::ui
