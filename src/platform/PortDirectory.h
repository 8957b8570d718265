#pragma once
// Maps the link settings' port numbers ("COM1" to "COM16") to this machine's serial devices.
// Where the system itself names its ports COMn (Windows), COMn is that port; elsewhere COMn is the
// n-th serial device in the order of their device paths. A name with a '/' is a device path and
// is used as it is (a pseudo-terminal, for the command line and the tests).

#include <QString>

#include <cstdint>
#include <string>

namespace kvt {

// The Source dialog's port test.
bool isComPortAvailable(int32_t portNumber);

// The device to open for a port name; a name that maps to nothing is returned unchanged, so that
// opening it fails with the system's reason.
QString serialDeviceFor(const std::string& portName);

// The device file the serial port opens for a port name: "COM2" its device, "ttyS0" /dev/ttyS0,
// a path as it is. The link doctor checks this file, so that it checks what the link opens.
std::string serialDeviceFile(const std::string& portName);

} // namespace kvt
