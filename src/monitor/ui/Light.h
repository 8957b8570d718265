#pragma once
// One small round light of the real-time monitor, in one of the monitor's named colours.

#include "monitor/IndicatorLights.h"

#include <QWidget>

namespace kvt::ui {

class Light : public QWidget {
public:
    explicit Light(LightColour colour = LightColour::Green, QWidget* parent = nullptr);

    LightColour colour() const { return colour_; }
    void setColour(LightColour colour);

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LightColour colour_;
};

} // namespace kvt::ui
