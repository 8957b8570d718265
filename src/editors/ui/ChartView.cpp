/*
 * Keeps a copy of the chart lines and redraws them all on each paint.
 */
#include "editors/ui/ChartView.h"

#include <QPainter>

namespace kvt::ui {

ChartView::ChartView(int width, int height, int shift, QWidget* parent) : QWidget(parent), shift_(shift)
{
    setFixedSize(width, height);
    setAutoFillBackground(true);
}

void ChartView::setLines(std::vector<ChartLine> lines)
{
    lines_ = std::move(lines);
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    // Comes after the background fill, which uses widget coordinates. With a shift of 76, a line
    // at y = 76 is drawn at 0.
    painter.translate(0, -shift_);
    for (const ChartLine& l : lines_)
        painter.drawLine(l.x1, l.y1, l.x2, l.y2);
}

} // namespace kvt::ui
