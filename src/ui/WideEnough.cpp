/*
 * Resizes a dialog to a given number of average characters of its own font, but lets that width
 * reach at most nine tenths of the screen's available width.
 */
#include "ui/WideEnough.h"

#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kvt::ui {

void openWideEnough(QWidget& dialog, int characters)
{
    const QSize hint = dialog.sizeHint();
    int width = std::max(hint.width(), dialog.fontMetrics().averageCharWidth() * characters);
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    // A dialog already larger keeps its size, even past the screen limit.
    dialog.resize(std::max(dialog.width(), width), std::max(dialog.height(), hint.height()));
}

} // namespace kvt::ui
