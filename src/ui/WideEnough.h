#pragma once
// The platform's dialogs (choosing a file, a printer) open at the size of their widgets, which
// cuts their columns and the paths they show; these open at least as wide as that many characters
// of their font, within the screen.

class QWidget;

namespace kvt::ui {

inline constexpr int kFileDialogCharacters = 110;
inline constexpr int kPrintDialogCharacters = 90;

void openWideEnough(QWidget& dialog, int characters);

} // namespace kvt::ui
