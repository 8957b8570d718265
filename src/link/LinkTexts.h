#pragma once
#include <string>

namespace kvt {

// The link's user-visible texts; the language files may replace them.
struct LinkTexts {
    std::string none = "None";
    std::string direct = "Direct";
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
};

} // namespace kvt
