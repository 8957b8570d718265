#pragma once
// The keypad activity monitor ("Monitor Keypad Activity", section "KBD MON"): the last 16 key
// presses the panel received and, for the keypad chosen in "Keypad Status", that keypad's input
// state. While a keypad is chosen the history and status polls alternate.

#include "monitor/KeypadMonitor.h"
#include "monitor/KeypadTexts.h"
#include "protocol/MonitorViews.h"
#include "ui/FormDialog.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace kvt {
class PanelProtocol;
}

namespace kvt::ui {

class TKeyMonForm : public FormDialog, public KeypadMonitorView {
public:
    static constexpr const char* kTextSection = "KBD MON";
    static constexpr const char* kStateSection = "KbdMon";
    static constexpr const char* kTextsList = "KbdList.Items";

    // Registers with the protocol as its open keypad monitor (when there is a link) and leaves it
    // again when closed.
    TKeyMonForm(TDMod& dataModule, PanelProtocol* protocol, QWidget* parent = nullptr);
    ~TKeyMonForm() override;

    // ---- KeypadMonitorView ----
    void RefreshHistory(const KeyHistory& history) override;
    void RefreshStatus(const KeypadStatus& status) override;

    // A position of "Keypad Status": 0 "No Monitor", 1 to 8 a keypad.
    void chooseKeypad(unsigned position);
    unsigned selectedKeypad() const { return monitor_.selected(); }
    void done(int result) override;

private:
    void build();
    QGroupBox* buildHistory();
    QGroupBox* buildChoice();
    QGroupBox* buildStatus();
    void textsRestored() override;
    void clearStatus();
    void leaveProtocol();

    PanelProtocol* protocol_;
    KeypadMonitor monitor_;
    KeypadTexts texts_;

    QLabel* KMCaption = nullptr;
    std::array<QLabel*, 16> lines_{};
    std::array<QLabel*, 6> status_{};
    QButtonGroup* choice_ = nullptr;
};

} // namespace kvt::ui
