#pragma once
// F1 in any window of the program opens the technician's guide at the section that explains that
// window (GuideSections.h), found by the window's language section.

#include <QObject>

#include <string>

class QWidget;

namespace kvt::ui {
class TDMod;
}

namespace kvt::app {

class GuideKey : public QObject {
public:
    GuideKey(ui::TDMod& dataModule, QObject* parent);

    // The language section a window's texts come from: its "textSection" property, else its
    // objectName (the editors are named after their sections).
    static std::string windowSection(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::TDMod& dataModule_;
    bool open_ = false;
};

} // namespace kvt::app
