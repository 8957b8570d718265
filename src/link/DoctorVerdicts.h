#pragma once
// The link doctor's verdicts: from the facts a probe gathered to a step with its detail and
// advice. The probes themselves (the device's status, the processes, the adapter, the network)
// belong to the platform; the rules and the words are here.

#include "link/DoctorStep.h"
#include "link/NetworkFailure.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kvt {

// What the device's status says (stat(2)).
struct DeviceFacts {
    bool characterDevice = false;
    uint32_t mode = 0; // permission bits
    uint32_t owner = 0;
    uint32_t group = 0;
    std::string groupName; // empty when the group has no name
};

// Who is running the check.
struct UserFacts {
    uint32_t uid = 0;
    std::vector<uint32_t> groups; // the primary group and the supplementary ones
    std::string name;
};

// A process that has the device open.
struct PortHolder {
    int pid = 0;
    std::string program;
};

// Whether the user may open the device for reading and writing, by its permission bits (the
// superuser always may).
bool mayOpenForReadWrite(const DeviceFacts& device, const UserFacts& user);

DoctorStep deviceStep(const std::string& path, const std::optional<DeviceFacts>& facts);
DoctorStep permissionStep(const std::string& path, const DeviceFacts& device, const UserFacts& user);
// `holders` leaves out the doctor's own process.
DoctorStep busyStep(const std::string& path, std::span<const PortHolder> holders);
DoctorStep adapterStep(const std::optional<std::string>& description);
DoctorStep loopbackStep(size_t sent, size_t matched, bool openFailed = false, const std::string& reason = {});

DoctorStep resolveStep(const std::string& host, const std::vector<std::string>& addresses,
                       const std::string& error = {});
// The network steps after a name resolved: a failure names the step it belongs to.
std::string networkFailureStepName(NetworkFailure kind);
DoctorStep networkFailureStep(const NetworkFailureReport& report);
DoctorStep connectedStep(const std::string& address);
DoctorStep tlsStep(const std::string& detail);
DoctorStep rfc2217Step(int32_t baud);
DoctorStep networkFreeStep(const std::string& address);

// The panel's answer to the identify command: its type, its version as shown ("6.20") and the
// time to the reply; or the failure.
struct PanelAnswer {
    int type = 0;
    std::string version;
    int64_t replyMilliseconds = 0;
};
DoctorStep panelStep(const std::optional<PanelAnswer>& answer, const std::string& failure = {});
DoctorStep codeStep(bool accepted);

} // namespace kvt
