/*
 * Supplies default English wording as plain strings in a struct that PanelProtocol takes by value
 * at construction. A replacement text must keep its %1 marker where the default has one.
 */
#pragma once
#include <string>

namespace kvt {

// The protocol's user-visible texts; the language files may replace them.
struct ProtocolTexts {
    std::string connecting = "Connecting...";
    std::string onLine = "On-Line";
    std::string offLine = "Off-Line";
    std::string connected = "Connected";
    std::string disconnected = "Disconnected";
    // The protocol adds a space and the formatted version, giving for example "Panel Version
    // 6.20", so a replacement needs no trailing space.
    std::string panelVersion = "Panel Version";
    std::string incompatibleText = "The Panel is NOT Compatible With this Version of the Program!";
    std::string incompatibleCaption = "Incorrect Panel";
    std::string codeTooLongCaption = "Security Code";
    std::string codeTooLongText = "The security code has more than 8 digits; correct it before sending.";
    std::string writeInterruptedCaption = "Communications";
    // %1 is "512 of 1797".
    std::string writeInterrupted =
        "The write to the panel stopped with %1 bytes written: the panel may hold part of the "
        "new configuration. The next connection reads the panel's check values again, and "
        "TO Panel sends what still differs.";
    // %1 is the port ("COM1", "tcp://converter:4001").
    std::string noAnswer = "The panel does not answer on %1: check the cable, the port and the panel's power.";
    // On a modem link, one of these two becomes the mode text after identification, chosen by the
    // identity's v21().
    std::string v21 = "V21";
    std::string bell103 = "Bell 103";
};

} // namespace kvt
