#pragma once
// The Communications Source dialog's rows with the machine's serial devices behind them. A port
// number ("COM3") names the n-th device in the order the machine lists them today; plugged in
// another order, COM3 is another adapter. So a chosen row carries its device's stable path, which
// the link stores beside the Port settings and opens (PortSettings::devicePath).

#include "link/PanelLink.h"
#include "link/PortSettings.h"
#include "link/SourceList.h"
#include "util/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

// One serial device of the machine under the number the link settings call it by today.
struct SerialDevice {
    int32_t portNumber = 0;
    std::string path;        // the path that names this device whatever order it was plugged in
    std::string description; // the maker's description, for the operator
};

// An entry offered beside the machine's devices ("Simulated panel"): a direct link to a device path
// for this run only.
struct ExtraSource {
    std::string caption;
    std::string devicePath;
};

struct SourceRow {
    SourceEntry entry;
    std::string devicePath;
    std::string description;
    bool extra = false;
    bool network = false; // reached through a converter at the address the dialog asks for
};

// The captions of the two network entries.
struct NetworkSourceCaptions {
    std::string direct = "Direct via network";
    std::string modem = "Modem via network";
};

// What the confirmed dialog hands the main window.
struct SourceSelection {
    SourceChoice choice; // with the row's device path
    bool extra = false;  // for this run only: nothing is stored
};

// "None", the modem and the direct entries of the devices (numbers 1 to 16), the direct and modem
// entries of a network link, then the extras.
std::vector<SourceRow> buildSourceRows(const std::vector<SerialDevice>& devices, const std::vector<ExtraSource>& extras,
                                       const SourceCaptions& captions = {},
                                       const NetworkSourceCaptions& networkCaptions = {});

// The row that stands for the link in use: the extra entry of this run's device when one stands in
// (`overriddenDevice`, PanelLink::overriddenDevice()); else the stored link: "None" for no link; the
// network entry of its mode for a stored URL; the stored device under the number it has today;
// without a stored device, the mode and port number. Nothing when the stored device (or, without
// one, the port) is not there.
std::optional<std::size_t> findCurrentSourceRow(const std::vector<SourceRow>& rows, const PortSettings& port,
                                                const std::string& overriddenDevice = {});

// `networkUrl`: the address field's URL, for a network row.
SourceSelection selectSourceRow(const SourceRow& row, const std::string& networkUrl = {});

// The Source dialog confirmed: an extra entry opens its device for this run; any other choice is
// stored under the Port key with its device path or URL, and the link is opened again on it. The
// choice of the link that is open already changes nothing. Returns the reason when the port cannot
// be opened.
std::optional<std::string> applySourceSelection(PanelLink& link, const SourceSelection& selection);

} // namespace kvt
