/*
 * Holds the link's messages as plain strings whose default initialisers are the English wording,
 * so a default-constructed object is complete and single entries can be overwritten.
 */
#pragma once
#include <string>

namespace kvt {

// The link's user-visible texts; the language files may replace them.
struct LinkTexts {
    std::string none = "None";
    std::string direct = "Direct";
    // LinkStatus starts its dialCaption and hangupCaption with the same two words; they are
    // separate literals, so a changed default here does not reach it.
    std::string dial = "Dial";
    std::string hangup = "Hangup";
    std::string start = "Start";
    std::string stop = "Stop";
    std::string modemOk = "Modem initialised successfully.";
    std::string modemError = "Modem Error!";
    std::string noPhoneCaption = "Whoops!!";
    std::string noPhoneText = "Please Enter a Phone Number...";
    std::string modemNotAnswering = "the modem does not answer";
    std::string deviceLost = "the serial device was lost";
    std::string lineDropped = "the modem did not confirm the hang-up: the line was dropped";
    std::string linkErrorCaption = "Communications";
    // %1 is the converter's address.
    std::string plainLinkText = "The link to %1 is not encrypted: the panel's security code and programming cross the "
                                "network as they are. Where the network is not your own, use a TLS link "
                                "(tls+tcp:// or tls+rfc2217://) or a VPN.";
};

} // namespace kvt
