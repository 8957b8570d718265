#pragma once
// The dial-progress dialog ("Dial Progress") of a modem link: shows what the dialler reports
// (each attempt, the modem's answers, the wait before a redial, the outcome and the link's
// failure texts). It closes itself as accepted when the call is up and as cancelled when the
// operator cancelled; after any other failure it stays open with the reason until closed.
// Closing it while dialling cancels the dial, as Hangup does. One dialog serves one dial.

#include "link/DialProgress.h"
#include "ui/FormDialog.h"

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace kvt::ui {

class TDialProgress : public FormDialog {
public:
    static constexpr const char* kTextSection = "DIAL PROGRESS";
    static constexpr const char* kStateSection = "Dial Progress";

    // `caption` is the main window's (its `Dialer` component's); `cancelDial` is called when the
    // operator cancels while dialling (PanelLink::cancelDial).
    TDialProgress(TDMod& dataModule, const std::string& caption, std::function<void()> cancelDial,
                  QWidget* parent = nullptr);

    // Each report of the dialler (LinkObserver::dialProgress), also before the dialog is shown.
    void showProgress(const DialProgress& progress);

    bool finished() const { return finished_; }
    bool connected() const { return connected_; }

    void reject() override;
    void done(int result) override;

private:
    void build();
    void finish(bool connected);

    std::function<void()> cancelDial_;
    bool finished_ = false;
    bool connected_ = false;
    bool closed_ = false;
    QLabel* number_ = nullptr;
    QLabel* status_ = nullptr;
    QListWidget* log_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace kvt::ui
