/*
 * Lists the ports that are available now and gives each a lasting path and a readable text. Both
 * lookups start from the port's device location and fall back, to that location or to an empty
 * text, when nothing matches.
 */
#include "link/ui/MachineSerialDevices.h"

#include "platform/PortDirectory.h"

#include <QSerialPortInfo>

#include <filesystem>
#include <system_error>

namespace kvt {
namespace {

namespace fs = std::filesystem;

// Links named after the adapter's maker, model and serial number, which stay with the adapter.
constexpr const char* kStableLinks = "/dev/serial/by-id";

std::string stablePath(const std::string& location)
{
    std::error_code ec;
    const fs::path device = fs::canonical(location, ec);
    if (ec)
        return location;
    // Link and location are both resolved to the real device before they are compared. If the
    // directory cannot be opened, the loop has no rounds and the plain location is returned.
    for (const auto& link : fs::directory_iterator(kStableLinks, ec)) {
        std::error_code linkError;
        if (fs::canonical(link.path(), linkError) == device && !linkError)
            return link.path().string();
    }
    return location;
}

std::string descriptionOf(const QString& location)
{
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() != location)
            continue;
        QString text = info.description().isEmpty() ? info.manufacturer() : info.description();
        if (!info.serialNumber().isEmpty())
            text += QStringLiteral(" %1").arg(info.serialNumber());
        // Trimming removes the leading space that is left when only the serial number is known.
        return text.trimmed().toStdString();
    }
    return {};
}

} // namespace

std::vector<SerialDevice> machineSerialDevices()
{
    std::vector<SerialDevice> devices;
    for (int32_t n = kFirstPortNumber; n <= kLastPortNumber; ++n) {
        if (!isComPortAvailable(n))
            continue;
        const QString location = serialDeviceFor(comPortName(n));
        devices.push_back({n, stablePath(location.toStdString()), descriptionOf(location)});
    }
    return devices;
}

} // namespace kvt
