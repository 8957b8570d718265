#pragma once
// Communications > Source (`TComPrtOpt`, section "SOURCE"): the choice of link among "None" and
// the modem and direct entries of the machine's serial devices, each shown with its description,
// the network entries with the converter's address (a link URL; the last ones used are offered),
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

    // The addresses the address field offers, newest first (readRecentLinkUrls).
    void setRecentAddresses(const std::vector<std::string>& urls);
    // The link in use is this run's device (PanelLink::overriddenDevice()): its entry is selected.
    void setOverriddenDevice(const std::string& device);

    // The selected entry's settings; nothing when no entry is selected or a network entry's address
    // is not a link URL.
    std::optional<SourceSelection> selection() const;

private:
    void build();
    void textsRestored() override;
    void SourceListChange();
    void selectCurrent();
    const SourceRow* selectedRow() const;

    PortSettings current_;
    std::vector<SerialDevice> devices_;
    std::vector<ExtraSource> extras_;
    std::vector<SourceRow> rows_;
    std::string overriddenDevice_;

    QLabel* modemPrefix_ = nullptr;
    QLabel* directPrefix_ = nullptr;
    QComboBox* list_ = nullptr;
    QLabel* deviceInfo_ = nullptr;
    QComboBox* address_ = nullptr;
    QLabel* addressError_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace kvt::ui
