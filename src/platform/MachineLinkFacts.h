#pragma once
// What the link doctor asks of this machine: a device's status, who is running, which processes
// hold the device (from /proc/*/fd), the adapter's description and a host name's addresses.

#include "link/DoctorVerdicts.h"

#include <optional>
#include <string>
#include <vector>

namespace kvt {

std::optional<DeviceFacts> machineDeviceFacts(const std::string& path);
UserFacts machineUser();
// The processes other than this one with the device open; `procFolder` stands for /proc.
std::vector<PortHolder> machinePortHolders(const std::string& path, const std::string& procFolder = "/proc");
std::optional<std::string> machineAdapterDescription(const std::string& path);

struct ResolvedHost {
    std::vector<std::string> addresses;
    std::string error;
};
ResolvedHost machineResolve(const std::string& host);

} // namespace kvt
