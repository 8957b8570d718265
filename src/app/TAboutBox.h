#pragma once
// The About box: the program's product name and version and its company, from the version
// information compiled in; one button, "Done".

#include "ui/FormTextsWindow.h"

#include <QDialog>

namespace kvt::app {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    TAboutBox(ui::TDMod& dataModule, QWidget* parent = nullptr);
    ~TAboutBox() override;

    const FormTexts& texts() const { return texts_.texts(); }

private:
    ui::FormTextsWindow texts_;
};

} // namespace kvt::app
