/*
 * Opens the guide on F1 at the heading for the window in use. eventFilter() picks the window,
 * windowSection() names its section, and a modal guide form is shown at the matching heading.
 */
#include "app/GuideKey.h"

#include "app/TGuideForm.h"
#include "shell/GuideSections.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kvt::app {

GuideKey::GuideKey(ui::TDMod& dataModule, QObject* parent) : QObject(parent), dataModule_(dataModule) {}

std::string GuideKey::windowSection(const QWidget& window)
{
    const QVariant section = window.property("textSection");
    return (section.isValid() ? section.toString() : window.objectName()).toStdString();
}

bool GuideKey::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must come first, as it is what makes the cast to QKeyEvent valid.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 || open_)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr)
        window = widget != nullptr ? widget->window() : QApplication::activeWindow();
    if (window == nullptr)
        return QObject::eventFilter(watched, event);
    // The key goes up through the widgets that ignore it: one guide for one press.
    open_ = true;
    TGuideForm guide(dataModule_, guideHeadingFor(windowSection(*window)), window);
    // exec() runs its own event loop, so further F1 presses can reach this filter while open_ is
    // set; they are passed on.
    guide.exec();
    open_ = false;
    return true;
}

} // namespace kvt::app
