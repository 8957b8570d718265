#pragma once
// A window's texts and its widgets: the built-in texts are collected from the named widgets
// ("Name.Caption" for a label's, button's, group's, action's or menu's text and a window's title,
// "Name.Hint" for a tool tip), and texts from a language file are shown in them again.

#include "locale/FormTexts.h"

class QObject;

namespace kvt::ui {

void collectWidgetTexts(QObject* root, FormTexts& texts);
void applyWidgetTexts(QObject* root, const FormTexts& texts);

} // namespace kvt::ui
