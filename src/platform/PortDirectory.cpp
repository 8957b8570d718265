/*
 * Resolves a port name to a device: a name with a slash passes through, a COM number is looked up
 * among the ports Qt lists at that moment, and a name that finds no device comes back as given.
 * The availability test and the name mapping share that lookup, and nothing is cached, so a port
 * plugged in or removed counts from the next call.
 */
#include "platform/PortDirectory.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace kvt {

namespace {

constexpr std::string_view kComPrefix = "COM";

// Takes digits up to the end of the name: "COM12" gives 12, while "COM", "COM0", "COM3x", "com3"
// and a number too large for int32_t give nothing.
std::optional<int32_t> comNumber(std::string_view name)
{
    if (name.substr(0, kComPrefix.size()) != kComPrefix)
        return std::nullopt;
    const std::string_view digits = name.substr(kComPrefix.size());
    int32_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || n < 1)
        return std::nullopt;
    return n;
}

std::optional<QString> deviceForNumber(int32_t n)
{
    std::vector<QSerialPortInfo> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back(info);
    const QString comName = QStringLiteral("COM%1").arg(n);
    // A port really named COMn wins over counting, since COM3 may be the only port present.
    for (const auto& info : ports) {
        if (info.portName() == comName)
            return info.systemLocation();
    }
    // Paths sort as text, so /dev/ttyS10 comes before /dev/ttyS2.
    std::sort(ports.begin(), ports.end(), [](const QSerialPortInfo& a, const QSerialPortInfo& b) {
        return a.systemLocation() < b.systemLocation();
    });
    // The index n - 1 needs n of at least 1, which both callers ensure.
    if (static_cast<size_t>(n) <= ports.size())
        return ports[static_cast<size_t>(n) - 1].systemLocation();
    return std::nullopt;
}

} // namespace

bool isComPortAvailable(int32_t portNumber) { return portNumber >= 1 && deviceForNumber(portNumber).has_value(); }

QString serialDeviceFor(const std::string& portName)
{
    const QString asGiven = QString::fromStdString(portName);
    if (portName.find('/') != std::string::npos)
        return asGiven;
    if (auto n = comNumber(portName)) {
        if (auto device = deviceForNumber(*n))
            return *device;
    }
    return asGiven;
}

std::string serialDeviceFile(const std::string& portName)
{
    // As the serial port itself makes a location of a name on this system.
    const QString device = serialDeviceFor(portName);
    // A COM number without a device arrives here unchanged, so "COM9" becomes /dev/COM9.
    if (device.startsWith('/') || device.startsWith(QStringLiteral("./")) || device.startsWith(QStringLiteral("../")))
        return device.toStdString();
    return "/dev/" + device.toStdString();
}

} // namespace kvt
