/*
 * Draws a light as a filled circle of a fixed size, repainted when its colour changes.
 */
#include "monitor/ui/Light.h"

#include <QPainter>

namespace kvt::ui {
namespace {

QColor shadeOf(LightColour colour)
{
    switch (colour) {
    case LightColour::Aqua: return {0x00, 0xFF, 0xFF};
    case LightColour::Fuchsia: return {0xFF, 0x00, 0xFF};
    case LightColour::Red: return {0xFF, 0x00, 0x00};
    case LightColour::Navy: return {0x00, 0x00, 0x80};
    case LightColour::Lime: return {0x00, 0xFF, 0x00};
    case LightColour::Green: break;
    }
    // Green is returned after the switch, so a value outside the enumerators gets it too.
    return {0x00, 0x80, 0x00};
}

} // namespace

Light::Light(LightColour colour, QWidget* parent) : QWidget(parent), colour_(colour) { setFixedSize(sizeHint()); }

void Light::setColour(LightColour colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void Light::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(shadeOf(colour_));
    // In a 16 by 16 widget this leaves a 13 by 13 ellipse starting at (1, 1), which keeps the
    // outline inside the edges.
    painter.drawEllipse(rect().adjusted(1, 1, -2, -2));
}

} // namespace kvt::ui
