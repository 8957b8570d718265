#pragma once
// What the main window works with that the machine provides, passed in so that tests give fakes:
// the settings store (the registry's role), the serial port, the clocks and the customer database's
// place. The program gives the real ones (see main.cpp).

#include "database/CustomerDatabase.h"
#include "link/SerialPort.h"
#include "link/ui/SourceDevices.h"
#include "logins/DefaultLogin.h"
#include "monitor/ClockRecord.h"
#include "protocol/LocalClock.h"
#include "util/SettingsStore.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kvt::app {

struct MainFormServices {
    SettingsStore& settings;
    SerialPort& port;
    const LocalClock& clock;
    std::function<TimeZoneRules()> timeZoneRules;
    OleDateSource oleClock;                    // entries' LastModified in the customer database
    std::function<std::string()> damagedStamp; // "YYYYMMDD-HHMMSS" for a damaged database kept aside
    std::filesystem::path databasePath;
    // Entries of the Source dialog beside the machine's serial devices (the simulated panel).
    std::vector<ExtraSource> extraSources;
    // Called at every tick of 55 ms after the protocol's (the in-process simulated panel's time).
    std::function<void()> afterTick;
    // The locale's name ("en_GB") and the program's base title for the language choice.
    std::string localeName;
};

} // namespace kvt::app
