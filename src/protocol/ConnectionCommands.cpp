/*
 * Switches the connection commands on and off as a connection starts, runs and ends, each function
 * changing only the flags its event concerns. The check for a requested operation mostly reads
 * those flags, so the rules must be applied again after a change of rights or link state before it
 * is asked.
 */
#include "protocol/ConnectionCommands.h"

#include "protocol/CommandLetter.h"

namespace kvt {

namespace {

bool connectionRight(const OperatorRights& rights, bool linkModeSet)
{
    return linkModeSet && rights.has(Right::InitiateCommunications);
}

} // namespace

void applyLoginRules(ConnectionCommands& c, const OperatorRights& rights, bool linkModeSet)
{
    c.dial = connectionRight(rights, linkModeSet);
    c.hangup = c.dial;
    c.communicationsMenu = rights.has(Right::ChangeCommsInfo);
}

void applyConnectionStarted(ConnectionCommands& c, bool dialled)
{
    c.communicationsMenu = false;
    c.hangup = true;
    if (dialled)
        c.dial = false;
}

void applyHangupPressed(ConnectionCommands& c) { c.hangup = false; }

// Hangup keeps its state here: off if it was pressed, still on if the connection ended by itself.
// The transfer and monitor flags go off through applyConnectedRules with `connected` false.
void applyConnectionEnded(ConnectionCommands& c, const OperatorRights& rights, bool linkModeSet)
{
    c.communicationsMenu = rights.has(Right::ChangeCommsInfo);
    c.dial = connectionRight(rights, linkModeSet);
}

void applyConnectedRules(ConnectionCommands& c, const OperatorRights& rights, bool connected, bool codeAccepted)
{
    const bool open = connected && codeAccepted;
    // Update depends on the connection alone, so it stays available while the code is not accepted
    // and the other six are off.
    c.update = connected && rights.has(Right::ChangePanelId);
    c.obtainEvents = open && rights.has(Right::GetEvents);
    c.fromPanel = open && rights.has(Right::DownloadFromPanel);
    c.toPanel = open && rights.has(Right::UploadToPanel);
    c.synchClock = open && rights.has(Right::UpdatePanelClock);
    c.realTime = open && rights.has(Right::PanelMonitor);
    c.keypadActivity = open && rights.has(Right::KeypadMonitor);
}

// No other function here changes these four flags, so they stay on after the connection ends.
void applyEventsRead(ConnectionCommands& c, const OperatorRights& rights)
{
    c.eventView = true;
    c.eventSave = true;
    c.eventExport = rights.has(Right::ImportExportEvents);
    c.eventPrint = rights.has(Right::PrintEvents);
}

bool operationAllowed(const ConnectionCommands& c, const OperatorRights& rights, bool open, char letter)
{
    using namespace command;
    switch (letter) {
    case kReadMemory: return c.fromPanel;
    case kWriteMemory: return c.toPanel;
    case kSetClock: return c.synchClock;
    case kReadEvents: return c.obtainEvents;
    // Clearing events and the actions below have no flag of their own, so their rights are tested
    // directly.
    case kClearEvents: return open && rights.has(Right::DeleteEvents);
    case kLiveState: return c.realTime;
    case kAction:
        return open && (rights.has(Right::OverrideOutputs) || rights.has(Right::OverrideBypass) ||
                        rights.has(Right::ArmDisarm));
    case kKeyHistory:
    case kKeypadStatus: return c.keypadActivity;
    // Letters such as kIdentify and kSetSecurityCode end here and are refused, although
    // isOperation accepts them.
    default: return false;
    }
}

} // namespace kvt
