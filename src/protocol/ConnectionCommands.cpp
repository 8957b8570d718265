#include "protocol/ConnectionCommands.h"

namespace kvt {

void applyConnectedRules(ConnectionCommands& c, const OperatorRights& rights, bool connected, bool codeAccepted)
{
    const bool open = connected && codeAccepted;
    c.update = connected && rights.has(kChangePanelIdRight);
    c.obtainEvents = open && rights.has(Right::GetEvents);
    c.fromPanel = open && rights.has(Right::DownloadFromPanel);
    c.toPanel = open && rights.has(Right::UploadToPanel);
    c.synchClock = open && rights.has(Right::UpdatePanelClock);
    c.realTime = open && rights.has(Right::PanelMonitor);
    c.keypadActivity = open && rights.has(Right::KeypadMonitor);
}

void applyEventsRead(ConnectionCommands& c, const OperatorRights& rights)
{
    c.eventView = true;
    c.eventSave = true;
    c.eventExport = rights.has(Right::ImportExportEvents);
    c.eventPrint = rights.has(Right::PrintEvents);
}

} // namespace kvt
