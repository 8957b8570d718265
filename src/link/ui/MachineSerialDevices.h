#pragma once
// This machine's serial devices as the Source dialog lists them: each under the port number the
// link gives it today (PortDirectory), with a path that still names it when the adapters are
// plugged in another order, and the maker's description.

#include "link/ui/SourceDevices.h"

#include <vector>

namespace kvt {

std::vector<SerialDevice> machineSerialDevices();

} // namespace kvt
