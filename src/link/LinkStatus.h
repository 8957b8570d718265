#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace kvt {

// The status bar panels that show the link.
enum class StatusPanel : size_t {
    Port = 0,  // "None" or the port and its settings, e.g. "COM2 N 8 1 300"
    Mode = 1,  // "Direct", the modem standard, or empty
    State = 2, // modem reports and the connection state
};

// What a window or the command line shows of the link.
struct LinkStatus {
    std::array<std::string, 3> panels;
    std::string dialCaption = "Dial";
    std::string hangupCaption = "Hangup";
    bool portOpen = false;
    // The poll, link-lost and idle timers of the protocol exist only while the port is open.
    bool timerTriggers = false;
    bool lineLights = false;

    const std::string& panel(StatusPanel p) const { return panels[static_cast<size_t>(p)]; }
    std::string& panel(StatusPanel p) { return panels[static_cast<size_t>(p)]; }
};

} // namespace kvt
