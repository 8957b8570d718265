#pragma once
// What the windows or the command line hear from the protocol. Every method has an empty default.

#include "events/EventBufferLayout.h"
#include "link/DialProgress.h"
#include "link/LinkObserver.h"
#include "monitor/ClockRecord.h"
#include "protocol/ConnectionCommands.h"
#include "protocol/PanelIdentity.h"
#include "protocol/SpeedButton.h"

#include <optional>
#include <string>

namespace kvt {

class ProtocolObserver {
public:
    virtual ~ProtocolObserver() = default;

    virtual void meterChanged(int /*percent*/) {}
    virtual void speedButtonChanged(SpeedButton /*pressed*/) {}
    virtual void commandsChanged(const ConnectionCommands&) {}
    // The `Message` label: "Panel Version 6.20", or hidden.
    virtual void panelVersionChanged(const std::optional<std::string>& /*text*/) {}
    // A message box (the incompatible panel).
    virtual void message(const LinkMessage&) {}

    // The dialler connected or gave up (modem mode).
    virtual void dialFinished(const DialProgress&) {}
    virtual void identified(const PanelIdentity&) {}
    virtual void panelClockRead(const PanelClock&) {}
    virtual void clockSet() {}
    virtual void readCompleted() {}
    // The security code that follows a write has been answered: the write is complete.
    virtual void writeCompleted() {}
    // The security code sent by Update has been answered.
    virtual void securityCodeSent() {}
    virtual void eventsRead(const EventBuffer&) {}
    virtual void eventsCleared() {}
    // A reply the protocol could not take; the connection has ended.
    virtual void protocolFault(const std::string& /*reason*/) {}
    virtual void connectionEnded() {}
};

} // namespace kvt
