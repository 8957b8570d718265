#pragma once
// The Test Link window: runs the link doctor on the port and shows its steps as a list that fills
// in while they run (the checks are driven by the event loop, so the window never freezes), the
// outcome below, and a Copy button that puts the report on the clipboard. Test Again runs it anew.

#include "platform/LinkDoctorSession.h"
#include "ui/FormDialog.h"

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace kvt::ui {

class TTestLinkForm : public FormDialog {
public:
    static constexpr const char* kTextSection = "TEST LINK";
    static constexpr const char* kStateSection = "Test Link";

    // The store (modem settings) and the clock must outlive the window. Without a site's code to
    // check, `panel` and `details` are the factory defaults.
    TTestLinkForm(TDMod& dataModule, LinkDoctorOptions options, SettingsStore& store, const LocalClock& clock,
                  PanelDefinition panel, SiteDetails details, QWidget* parent = nullptr);
    ~TTestLinkForm() override;

    // Starts (or starts again) the checks.
    void RunBtnClick();
    void CopyBtnClick();
    bool running() const { return running_; }
    const std::vector<DoctorStep>& steps() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void addStep(const DoctorStep& step);
    void finished();

    LinkDoctorOptions options_;
    SettingsStore& store_;
    const LocalClock& clock_;
    PanelDefinition panel_;
    SiteDetails details_;
    std::unique_ptr<LinkDoctorSession> session_;
    bool running_ = false;
    bool started_ = false;
    QListWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* copy_ = nullptr;
};

} // namespace kvt::ui
