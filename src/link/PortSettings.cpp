/*
 * Reads and writes the Port key and holds the rules for its numbers. readPortKey starts from a
 * default PortSettings and replaces the fields the store has values for, passing numbers through
 * the checks; writePortKey stores the fields as they are. Both walk kIntegerValues, so a row added
 * there is read and written alike. linkBaud depends on the mode alone, not on the stored baud
 * rate.
 */
#include "link/PortSettings.h"

#include <algorithm>
#include <array>

namespace kvt {

namespace {

constexpr std::string_view kPortDev = "PortDev";
constexpr std::string_view kComPort = "ComPort";

int32_t checkedBaud(int32_t baud) { return isAcceptedBaudRate(baud) ? baud : PortSettings{}.baudRate; }

int32_t checkedDataBits(int32_t bits) { return (bits >= 5 && bits <= 8) ? bits : PortSettings{}.dataBits; }

int32_t checkedStopBits(int32_t bits) { return (bits >= 1 && bits <= 2) ? bits : PortSettings{}.stopBits; }

LinkMode linkModeFrom(int32_t stored)
{
    switch (stored) {
    case static_cast<int32_t>(LinkMode::Modem): return LinkMode::Modem;
    case static_cast<int32_t>(LinkMode::Direct): return LinkMode::Direct;
    default: return LinkMode::None;
    }
}

struct IntegerValue {
    std::string_view name;
    int32_t PortSettings::*field;
    // Null means the stored number is taken unchecked; otherwise the function returns the number
    // itself or the field's default.
    int32_t (*check)(int32_t);
};

constexpr std::array<IntegerValue, 5> kIntegerValues = {{
    {"PortID", &PortSettings::portNumber, nullptr},
    {"BaudRate", &PortSettings::baudRate, checkedBaud},
    {"Parity", &PortSettings::parity, nullptr},
    {"DataBits", &PortSettings::dataBits, checkedDataBits},
    {"StopBits", &PortSettings::stopBits, checkedStopBits},
}};

} // namespace

std::string comPortName(int32_t portNumber) { return "COM" + std::to_string(portNumber); }

int32_t linkBaud(LinkMode mode)
{
    switch (mode) {
    case LinkMode::Modem: return kModemBaud;
    case LinkMode::Direct: return kDirectBaud;
    case LinkMode::None: break;
    }
    return 0;
}

bool isAcceptedBaudRate(int32_t baud)
{
    // Integer division drops the last digit: 9605 / 10 is 960 and passes, while 9610 gives 961 and
    // fails. The rate is only tested, not rounded, so 9605 stays 9605.
    constexpr std::array<int32_t, 10> kTenths = {30, 60, 120, 240, 480, 960, 1920, 3840, 5760, 11520};
    return std::find(kTenths.begin(), kTenths.end(), baud / 10) != kTenths.end();
}

PortSettings readPortKey(const SettingsStore& store)
{
    PortSettings s;
    if (auto mode = store.readInteger(kPortKey, kPortDev))
        s.mode = linkModeFrom(*mode);
    if (auto name = store.readText(kPortKey, kComPort))
        s.portName = *name;
    if (auto device = store.readText(kPortKey, kPortDeviceValue))
        s.devicePath = *device;
    if (auto url = store.readText(kPortKey, kPortUrlValue))
        s.networkUrl = *url;
    for (const auto& value : kIntegerValues) {
        // A missing value leaves the default from PortSettings in place, and the check runs only
        // on a number that was found.
        if (auto stored = store.readInteger(kPortKey, value.name))
            s.*value.field = value.check ? value.check(*stored) : *stored;
    }
    return s;
}

// Nothing is checked on the way out: data bits of 9 would be stored as 9 and come back from
// readPortKey as 8.
void writePortKey(SettingsStore& store, const PortSettings& s)
{
    store.writeInteger(kPortKey, kPortDev, static_cast<int32_t>(s.mode));
    store.writeText(kPortKey, kComPort, s.portName);
    store.writeText(kPortKey, kPortDeviceValue, s.devicePath);
    store.writeText(kPortKey, kPortUrlValue, s.networkUrl);
    for (const auto& value : kIntegerValues)
        store.writeInteger(kPortKey, value.name, s.*value.field);
}

} // namespace kvt
