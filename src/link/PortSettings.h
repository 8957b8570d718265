#pragma once
// The choice of link and the serial port settings, as kept under the Port key.

#include "util/SettingsStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvt {

enum class LinkMode : uint8_t {
    None = 0,
    Modem = 1,
    Direct = 2,
};

inline constexpr std::string_view kPortKey = "Software\\Security\\Port";

inline constexpr std::string_view kPortDeviceValue = "PortDevice";
inline constexpr std::string_view kPortUrlValue = "PortUrl";

inline constexpr int32_t kModemBaud = 300;
inline constexpr int32_t kDirectBaud = 9600;

struct PortSettings {
    LinkMode mode = LinkMode::None;
    std::string portName = "COM1";
    int32_t portNumber = 1;
    // Stored values only: the port is always opened at the link mode's baud with 8 data bits,
    // no parity and 1 stop bit.
    int32_t baudRate = kModemBaud;
    int32_t parity = 0;
    int32_t dataBits = 8;
    int32_t stopBits = 1;
    // The chosen device's stable path ("/dev/serial/by-id/..."): a port number names the n-th device
    // the machine lists today, which changes when adapters are plugged in another order. Empty: the
    // port number's device.
    std::string devicePath;
    // A network link to an IP-to-serial converter, as its URL (LinkUrl.h); when set, it is opened
    // instead of a serial device. Empty: a serial device.
    std::string networkUrl;

    bool operator==(const PortSettings&) const = default;
};

// "COM" followed by the port number.
std::string comPortName(int32_t portNumber);

// The baud the port is opened at in a link mode (0 for none).
int32_t linkBaud(LinkMode mode);

// A stored baud rate is taken when a tenth of it is one of the standard rates (so 9605 passes).
bool isAcceptedBaudRate(int32_t baud);

// Missing values take their defaults; an unknown link mode reads as none, a baud rate that is not
// accepted as 300, data bits outside 5..8 as 8 and stop bits outside 1..2 as 1.
PortSettings readPortKey(const SettingsStore& store);
void writePortKey(SettingsStore& store, const PortSettings& settings);

} // namespace kvt
