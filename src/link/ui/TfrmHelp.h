#pragma once
// The dial-string help (`TfrmHelp`, section "TfrmHelp"): the special characters of the dial
// strings the panel itself dials. Created once at start-up and shown modally by the "?" buttons
// of the phone-number and dialler editors; its texts are restored each time it is shown.

#include "ui/FormDialog.h"

namespace kvt::ui {

class TfrmHelp : public FormDialog {
public:
    static constexpr const char* kTextSection = "TfrmHelp";
    static constexpr const char* kStateSection = "Dial Help";

    explicit TfrmHelp(TDMod& dataModule, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
};

} // namespace kvt::ui
