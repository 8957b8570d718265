#pragma once
// The "?" button beside a dial string (phone numbers, dialler prefix): it shows the dial-string
// help window when the program provides one, and is disabled otherwise.

#include <functional>

class QPushButton;
class QWidget;

namespace kvt::ui {

class EditorWindow;

QPushButton* dialHelpButton(EditorWindow& window, QWidget* parent, const std::function<void(QWidget*)>& dialHelp);

} // namespace kvt::ui
