#pragma once
// Which of the main window's connection commands are enabled, from the operator's rights and the
// state of the link. The protocol refuses a command that is not enabled.

#include "logins/OperatorRights.h"

namespace kvt {

// Rights the shared view has no name for.
inline constexpr Right kChangePanelIdRight = static_cast<Right>(12);
inline constexpr Right kChangeCommsInfoRight = static_cast<Right>(19);

struct ConnectionCommands {
    bool dial = false;   // DialBtn (Dial or Start)
    bool hangup = false; // HangBtn (Hangup or Stop)
    bool communicationsMenu = false;
    bool update = false;         // UpdateBtn
    bool fromPanel = false;      // DownBtn
    bool toPanel = false;        // UpBtn
    bool synchClock = false;     // ClkBtn
    bool obtainEvents = false;   // EventBtn
    bool realTime = false;       // RealBtn
    bool keypadActivity = false; // KbdBtn
    // The Events box once a buffer has been read from the panel.
    bool eventView = false;
    bool eventSave = false;
    bool eventExport = false;
    bool eventPrint = false;

    bool operator==(const ConnectionCommands&) const = default;
};

// The rules applied while connected: Update by right 12; the six transfer, clock and monitor
// commands by their rights once the code is accepted; all seven off when not connected.
void applyConnectedRules(ConnectionCommands& commands, const OperatorRights& rights, bool connected, bool codeAccepted);

// After an event buffer is read: View and Save on, Export by right 23, Print by right 11.
void applyEventsRead(ConnectionCommands& commands, const OperatorRights& rights);

} // namespace kvt
