/*
 * Builds the start-up window around one bold, centred label and runs its texts through texts_.
 */
#include "app/TSplashScreen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kvt::app {

TSplashScreen::TSplashScreen(ui::TDMod& dataModule)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), texts_(dataModule, "SPLASH")
{
    setObjectName(QStringLiteral("SplashScreen"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 160));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    auto* label = new QLabel(QStringLiteral("Initializing - Please Wait"));
    label->setObjectName(QStringLiteral("SplashLab"));
    QFont large = label->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    label->setFont(large);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->addWidget(label);
    // The label becomes a child of this window only through addWidget on the installed layout.
    // These calls are handed just the window, so they come after the label is named and placed.
    texts_.collectBuiltIn(*this);
    texts_.restore(*this);
}

} // namespace kvt::app
