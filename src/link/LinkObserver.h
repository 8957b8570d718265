#pragma once
#include "link/DialProgress.h"
#include "link/LineLights.h"
#include "link/LinkStatus.h"
#include "link/ModemDialogue.h"
#include "util/MessageIcon.h"

#include <string>

namespace kvt {

// A message box the link asks for.
struct LinkMessage {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::Information;
    std::string focus; // objectName of the control to focus afterwards, if any
};

// What a window or the command line hears from the link. Every method has an empty default.
class LinkObserver {
public:
    virtual ~LinkObserver() = default;
    virtual void statusChanged(const LinkStatus&) {}
    virtual void message(const LinkMessage&) {}
    virtual void dialProgress(const DialProgress&) {}
    virtual void hungUp(ModemDialogue::HangupOutcome) {}
    // The serial device went away (unplugged, its other end closed): the port is closed and the
    // link's timers are gone. Nothing more can arrive, so a connection in progress ends at once.
    virtual void deviceLost() {}
    // Something to know before going on (a link without encryption); nothing failed.
    virtual void caution(const LinkMessage&) {}
    // The receive or transmit light went on or off.
    virtual void lightsChanged(const LineLightState&) {}
};

} // namespace kvt
