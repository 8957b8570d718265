#pragma once
// The splash screen: a borderless blue window with one large label while the program starts.

#include "ui/FormTextsWindow.h"

#include <QWidget>

namespace kvt::app {

class TSplashScreen : public QWidget {
    Q_OBJECT

public:
    explicit TSplashScreen(ui::TDMod& dataModule);
    const FormTexts& texts() const { return texts_.texts(); }

private:
    ui::FormTextsWindow texts_;
};

} // namespace kvt::app
