#pragma once
// Communications > Modem (`TModemForm`, section "MODEM COMMANDS"): one field per text of the
// modem-information record, commands and return codes. "Default" shows the defaults (not yet
// stored); Done gives the record to store (PanelLink::changeModemInfo).

#include "link/ModemInfo.h"
#include "ui/FormDialog.h"

#include <array>

class QGroupBox;
class QLineEdit;

namespace kvt::ui {

class TModemForm : public FormDialog {
public:
    static constexpr const char* kTextSection = "MODEM COMMANDS";
    static constexpr const char* kStateSection = "Modem";

    TModemForm(TDMod& dataModule, const ModemInfo& current, QWidget* parent = nullptr);

    // The fields as Done stores them: trimmed, cut to their lengths, default baud 300, DTE locked.
    ModemInfo modemInfo() const;

private:
    void build();
    QGroupBox* buildGroup(const char* name, const char* title, bool responses);
    void showRecord(const ModemInfo& info);

    ModemInfo current_;
    std::array<QLineEdit*, kModemTextFields.size()> fields_{};
};

} // namespace kvt::ui
