#pragma once
// Which of the main window's connection commands are enabled, from the operator's rights and the
// state of the link. The protocol refuses a command that is not enabled.

#include "logins/OperatorRights.h"

namespace kvt {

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

// At login: Dial and Hangup by right 0 when the link has a mode, the Communications menu by right 19.
void applyLoginRules(ConnectionCommands& commands, const OperatorRights& rights, bool linkModeSet);

// A connection is under way (Start on a direct link, the dialler's connect on a modem link):
// Hangup on, the Communications menu off; a dialled line also turns Dial off.
void applyConnectionStarted(ConnectionCommands& commands, bool dialled);

// Hangup or Stop was pressed: it stays off until a connection starts again.
void applyHangupPressed(ConnectionCommands& commands);

// The connection ended: the Communications menu by right 19 again, and Dial under the same rule
// as at login, so an operator without right 0 does not gain it by a connection ending.
void applyConnectionEnded(ConnectionCommands& commands, const OperatorRights& rights, bool linkModeSet);

// The rules applied while connected: Update by right 12; the six transfer, clock and monitor
// commands by their rights once the code is accepted; all seven off when not connected.
void applyConnectedRules(ConnectionCommands& commands, const OperatorRights& rights, bool connected, bool codeAccepted);

// After an event buffer is read: View and Save on, Export by right 23, Print by right 11.
void applyEventsRead(ConnectionCommands& commands, const OperatorRights& rights);

// Whether the operation with the command letter `letter` may be asked for: the transfer, clock and
// monitor operations while their commands are enabled; clearing the panel's events by right 10
// and the real-time monitor's actions by right 4, 5 or 6, on a connection whose code is accepted
// (`open`). Any other letter is never asked for by the operator.
bool operationAllowed(const ConnectionCommands& commands, const OperatorRights& rights, bool open, char letter);

} // namespace kvt
