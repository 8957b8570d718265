#pragma once
// The technician's guide inside the program (Help > Technician's Guide, and F1 in any window at the
// section that explains it): the guide's Markdown with its pictures, as installed beside the
// program under share/doc/kvt16i.

#include "ui/FormTextsWindow.h"

#include <QDialog>

#include <filesystem>
#include <string>

class QLabel;
class QTextBrowser;

namespace kvt::app {

class TGuideForm : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kTextSection = "GUIDE";

    // Opens at `heading` (one of the guide's headings; its beginning when it has no such one).
    TGuideForm(ui::TDMod& dataModule, const std::string& heading, QWidget* parent = nullptr);
    ~TGuideForm() override;

    const FormTexts& texts() const { return texts_.texts(); }
    // The heading at the top of what is shown; empty when the guide could not be read.
    std::string shownHeading() const;

    // share/doc/kvt16i/guide.md beside the program's bin folder (in the build tree too).
    static std::filesystem::path guideFile();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scrollToHeading();

    ui::TDMod& dataModule_;
    ui::FormTextsWindow texts_;
    std::string heading_;
    QTextBrowser* GuideText = nullptr;
    QLabel* MissingLab = nullptr;
};

} // namespace kvt::app
