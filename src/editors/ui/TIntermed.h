#pragma once
// The editor hub: fourteen category buttons, each opening its editor modally, Print (the
// configuration report, when the program provides it and the operator may print) and Done. It
// owns the shared time-zone picker and the resident times editor.

#include "editors/ui/EditorContext.h"
#include "editors/ui/EditorWindow.h"

#include <functional>
#include <memory>

class QDialog;
class QPushButton;

namespace kvt::ui {

class TTimeZones;
class TTimesForm;

class TIntermed : public EditorWindow {
public:
    // `siteDetailsModified` sets the main window's site-details modified flag (the notes).
    TIntermed(TDMod& dataModule, PanelDefinition& panel, const OperatorLogin& login,
              std::function<void()> siteDetailsModified, QWidget* parent);
    ~TIntermed() override;

    // The print command of the report (selection dialog, print dialog, print job); the Print
    // button stays disabled while none is set.
    void setPrintReport(std::function<void(QWidget*)> printReport) { printReport_ = std::move(printReport); }
    // The dial-string help of the phone numbers and dialler editors.
    void setDialHelp(std::function<void(QWidget*)> dialHelp) { context_.dialHelp = std::move(dialHelp); }

    TTimeZones& picker() { return *picker_; }
    TTimesForm& timesForm() { return *times_; }

    // The window a category button opens, created with the hub as owner (the Times button's is
    // the resident times editor). Names are the buttons' ("UserBtn", ...).
    std::unique_ptr<QDialog> createEditor(const std::string& buttonName);

protected:
    void activate() override;

private:
    void openEditor(const std::string& buttonName);

    EditorContext context_;
    std::function<void()> siteDetailsModified_;
    std::function<void(QWidget*)> printReport_;
    std::unique_ptr<TTimeZones> picker_;
    std::unique_ptr<TTimesForm> times_;
};

} // namespace kvt::ui
