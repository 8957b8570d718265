#pragma once
// One panel session over a real serial port (or pseudo-terminal), driven by a Qt event loop: the
// port's data and the 55 ms ticks arrive through the loop, which ends when the session ends.

#include "cli/SiteIo.h"
#include "events/EventBufferLayout.h"
#include "logins/OperatorRights.h"
#include "monitor/LiveState.h"
#include "protocol/PanelIdentity.h"
#include "protocol/PanelSession.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace kvt::cli {

struct PanelConnectionOptions {
    std::string device;                             // a serial device or pseudo-terminal path, "COMn", or a link URL
    bool modem = false;                             // through a Hayes modem at 300 baud, else direct at 9600
    std::optional<std::filesystem::path> tracePath; // the line trace, when switched on
    OperatorRights rights;
    // A TLS link's certificate is checked against the CA file, or the SHA-256 fingerprint, or
    // else the fingerprint accepted for the address before in the desktop program.
    std::string caFile;
    std::optional<std::string> fingerprint;
};

struct PanelSessionResult {
    std::optional<std::string> failure;
    std::optional<PanelIdentity> identity;
    bool codeAccepted = false;
    std::optional<std::string> panelClock;
    // The panel's check values as it last reported them (after a write, from its answer to the
    // security code that ends the write).
    std::optional<BlockChecks> panelChecks;
    EventBuffer events{};
};

// Runs the operation on `site` (whose stores and check values a read or write changes). Progress
// lines go to `progress`; each live state of a Monitor session to `onSnapshot`.
PanelSessionResult runPanelSession(const PanelConnectionOptions& options, LoadedSite& site,
                                   PanelSession::Operation operation, int snapshots, std::ostream& progress,
                                   const std::function<void(const LiveState&)>& onSnapshot = {});

} // namespace kvt::cli
