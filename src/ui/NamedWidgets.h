#pragma once
// Widgets made under the component names the language files address.

#include <QLabel>
#include <QString>

namespace kvt::ui {

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A field's label, which also gives the field its keyboard accelerator.
inline QLabel* buddyLabel(const char* name, const char* text, QWidget* buddy)
{
    auto* label = named(new QLabel(QString::fromUtf8(text)), name);
    label->setBuddy(buddy);
    return label;
}

} // namespace kvt::ui
