#pragma once
// Communications > Dialler (`TDialerParametersForm`, section "DIALING CONFIG"): the retry count,
// the seconds between retries and the five abort options. Done takes them only when both numbers
// are whole numbers (otherwise the conversion error is shown and the dialog stays open); the main
// window then stores them (PanelLink::changeDialerSettings).

#include "link/DialerSettings.h"
#include "ui/FormDialog.h"

#include <array>

class QCheckBox;
class QLineEdit;

namespace kvt::ui {

class TDialerParametersForm : public FormDialog {
public:
    static constexpr const char* kTextSection = "DIALING CONFIG";
    static constexpr const char* kStateSection = "Dialler";

    TDialerParametersForm(TDMod& dataModule, const DialerSettings& current, QWidget* parent = nullptr);

    // The settings Done took (the current ones until then).
    const DialerSettings& settings() const { return settings_; }

private:
    void build();
    void DoneBtnClick();

    DialerSettings settings_;
    QLineEdit* maxRetries_ = nullptr;
    QLineEdit* retryWait_ = nullptr;
    std::array<QCheckBox*, kAbortOptionCount> abortOn_{};
};

} // namespace kvt::ui
