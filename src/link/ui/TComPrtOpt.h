#pragma once
// Communications > Source (`TComPrtOpt`, section "SOURCE"): the choice of link among "None" and
// the modem and direct entries of the machine's serial devices, each shown with its description,
// and any extra entries of this run (the simulated panel). Done hands the main window a
// SourceSelection to apply (applySourceSelection); Cancel changes nothing.

#include "link/ui/SourceDevices.h"
#include "ui/FormDialog.h"

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace kvt::ui {

class TComPrtOpt : public FormDialog {
public:
    static constexpr const char* kTextSection = "SOURCE";
    static constexpr const char* kStateSection = "Source";

    // `devices`: machineSerialDevices() (see testPorts).
    TComPrtOpt(TDMod& dataModule, const PortSettings& current, std::vector<SerialDevice> devices,
               std::vector<ExtraSource> extras = {}, QWidget* parent = nullptr);

    // The machine's serial devices, with the busy cursor shown while they are tested.
    static std::vector<SerialDevice> testPorts();

    // The selected entry's settings; nothing when no entry is selected.
    std::optional<SourceSelection> selection() const;

private:
    void build();
    void textsRestored() override;
    void SourceListChange();

    PortSettings current_;
    std::vector<SerialDevice> devices_;
    std::vector<ExtraSource> extras_;
    std::vector<SourceRow> rows_;

    QLabel* modemPrefix_ = nullptr;
    QLabel* directPrefix_ = nullptr;
    QComboBox* list_ = nullptr;
    QLabel* deviceInfo_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace kvt::ui
