/*
 * Moves texts between a tree of Qt objects and a FormTexts, keyed by object name plus a suffix.
 * Collecting and applying walk the same filtered list of objects, so a key written by one is found
 * by the other as long as the object names stay the same. Captions and tool tips go through paired
 * getters and setters that test the object's class in the same order. Empty texts are not stored,
 * and an object whose key is absent keeps the text it has.
 */
#include "ui/WidgetTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace kvt::ui {
namespace {

constexpr const char* kCaption = ".Caption";
constexpr const char* kHint = ".Hint";

QString captionOf(QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return group->title();
    // Must stand before the window test at the end: a QMenu is itself a popup window, and there
    // its window title would be taken instead of its menu title.
    if (auto* menu = qobject_cast<QMenu*>(object))
        return menu->title();
    // The action that opens a submenu shows the menu's title, which is already collected under the
    // menu's own name, so it gives no caption here.
    if (auto* action = qobject_cast<QAction*>(object))
        return action->menu() != nullptr ? QString() : action->text();
    if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow())
        return widget->windowTitle();
    return {};
}

void setCaption(QObject* object, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(object))
        group->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(object))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setText(text);
    else if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow())
        widget->setWindowTitle(text);
}

QString hintOf(QObject* object)
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->toolTip();
    // An action with no tool tip of its own reports one made from its text: "&Open" yields "Open".
    // Such a tip counts as no hint, so that it goes on following the caption when that is
    // translated.
    if (auto* action = qobject_cast<QAction*>(object))
        return action->toolTip() == action->text().remove('&') ? QString() : action->toolTip();
    return {};
}

void setHint(QObject* object, const QString& text)
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setToolTip(text);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setToolTip(text);
}

// The root and its named descendants, in creation order.
QList<QObject*> namedObjects(QObject* root)
{
    QList<QObject*> objects{root};
    objects += root->findChildren<QObject*>();
    // A text without an object name would have no key, and names starting with "qt_" belong to
    // Qt's own inner widgets.
    objects.removeIf([](QObject* o) { return o->objectName().isEmpty() || o->objectName().startsWith("qt_"); });
    return objects;
}

} // namespace

void collectWidgetTexts(QObject* root, FormTexts& texts)
{
    for (QObject* object : namedObjects(root)) {
        const std::string name = object->objectName().toStdString();
        if (const QString caption = captionOf(object); !caption.isEmpty())
            texts.set(name + kCaption, caption.toStdString());
        if (const QString hint = hintOf(object); !hint.isEmpty())
            texts.set(name + kHint, hint.toStdString());
    }
}

void applyWidgetTexts(QObject* root, const FormTexts& texts)
{
    for (QObject* object : namedObjects(root)) {
        const std::string name = object->objectName().toStdString();
        if (auto caption = texts.text(name + kCaption))
            setCaption(object, QString::fromStdString(*caption));
        if (auto hint = texts.text(name + kHint))
            setHint(object, QString::fromStdString(*hint));
    }
}

} // namespace kvt::ui
