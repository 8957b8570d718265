/*
 * Fills one set of texts from a window's widgets, lets the data module replace them, and puts the
 * result back on the widgets.
 */
#include "ui/FormTextsWindow.h"

#include "ui/WidgetTexts.h"

#include <QWidget>

namespace kvt::ui {

FormTextsWindow::FormTextsWindow(TDMod& dataModule, std::string section)
    : dataModule_(dataModule), texts_(std::move(section))
{
}

void FormTextsWindow::collectBuiltIn(QWidget& window) { collectWidgetTexts(&window, texts_); }

void FormTextsWindow::restore(QWidget& window)
{
    dataModule_.restoreTexts(texts_);
    applyWidgetTexts(&window, texts_);
}

} // namespace kvt::ui
