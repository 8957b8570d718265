/*
 * Turns gathered facts into doctor steps, without probing anything itself. Each function tests its
 * facts in order, the first obstacle giving a failed step with advice, and otherwise returns a
 * passed one. Network failures take a shared path, where one switch picks the step name and
 * another the advice. The permission verdict rests on the same owner, group and others rule that
 * is offered separately as a plain yes or no.
 */
#include "link/DoctorVerdicts.h"

#include <algorithm>

namespace kvt {

namespace {

// Used both for the comparison and in the advice text, so the two cannot disagree.
constexpr int kDoctorPanelType = 6;
constexpr uint32_t kOwnerReadWrite = 0600;
constexpr uint32_t kGroupReadWrite = 0060;
constexpr uint32_t kOtherReadWrite = 0006;

// A passed step carries no advice, as the step's contract asks.
DoctorStep passed(std::string step, std::string detail) { return {std::move(step), true, std::move(detail), {}}; }

DoctorStep failed(std::string step, std::string detail, std::string advice)
{
    return {std::move(step), false, std::move(detail), std::move(advice)};
}

// True only when all the wanted bits are set: mode 0400 against 0600 leaves 0400, so read access
// alone is not enough.
bool has(uint32_t mode, uint32_t bits) { return (mode & bits) == bits; }

// Falls back to the number, for example "group 20", when the group has no name.
std::string groupText(const DeviceFacts& device)
{
    return device.groupName.empty() ? "group " + std::to_string(device.group) : device.groupName;
}

} // namespace

bool mayOpenForReadWrite(const DeviceFacts& device, const UserFacts& user)
{
    if (user.uid == 0)
        return true;
    // As the kernel decides: the owner's bits for the owner, else the group's for a member, else the others'.
    if (user.uid == device.owner)
        return has(device.mode, kOwnerReadWrite);
    // The first matching class decides alone. A member of the group with mode 0606 is refused
    // here, although the others' bits would grant access.
    if (std::find(user.groups.begin(), user.groups.end(), device.group) != user.groups.end())
        return has(device.mode, kGroupReadWrite);
    return has(device.mode, kOtherReadWrite);
}

DoctorStep deviceStep(const std::string& path, const std::optional<DeviceFacts>& facts)
{
    // Missing facts mean the path does not exist; this must come first, since the next test reads
    // them.
    if (!facts)
        return failed("device", path + " does not exist",
                      "check the cable and the adapter, and choose the port the adapter appears as");
    if (!facts->characterDevice)
        return failed("device", path + " is not a serial device", "choose the serial port's device");
    return passed("device", path + " exists");
}

DoctorStep permissionStep(const std::string& path, const DeviceFacts& device, const UserFacts& user)
{
    if (mayOpenForReadWrite(device, user))
        return passed("permission", user.name + " may open " + path);
    // Joining the group helps only someone who is not the owner, because an owner is judged by the
    // owner's bits alone. With mode 0660, a user who is neither owner nor member gets the group
    // advice; with 0600 the same user is sent to the administrator.
    const bool groupGrants = has(device.mode, kGroupReadWrite) && user.uid != device.owner;
    if (groupGrants)
        return failed("permission", user.name + " may not open " + path + "; the group " + groupText(device) + " may",
                      "add " + user.name + " to the group " + groupText(device) + " (usermod -aG " + groupText(device) +
                          " " + user.name + "), then log in again");
    return failed("permission", user.name + " may not open " + path,
                  "ask the administrator to give " + user.name + " read and write access to " + path);
}

DoctorStep busyStep(const std::string& path, std::span<const PortHolder> holders)
{
    if (holders.empty())
        return passed("busy", "no other program has " + path + " open");
    std::string names;
    // All holders are listed in one step, as in "a (process 12), b (process 34)", so the
    // technician sees every program to close.
    for (const auto& holder : holders) {
        if (!names.empty())
            names += ", ";
        names += holder.program + " (process " + std::to_string(holder.pid) + ")";
    }
    return failed("busy", path + " is held by " + names, "close that program, then try again");
}

DoctorStep adapterStep(const std::optional<std::string>& description)
{
    // Not knowing what the adapter is does not stop the link, so it never fails.
    return passed("adapter", description && !description->empty() ? *description : "no description");
}

DoctorStep loopbackStep(size_t sent, size_t matched, bool openFailed, const std::string& reason)
{
    // Tested before the counts, which say nothing about the wiring when the port never opened.
    if (openFailed)
        return failed("loopback", "the port cannot be opened: " + reason, "check the port and try again");
    if (matched == sent)
        return passed("loopback", std::to_string(sent) + " bytes sent came back");
    return failed("loopback", std::to_string(matched) + " of " + std::to_string(sent) + " bytes came back",
                  "fit the loopback plug (transmit to receive) and check the adapter and the cable");
}

DoctorStep resolveStep(const std::string& host, const std::vector<std::string>& addresses, const std::string& error)
{
    // The error text is used only here; once there is an address the step passes and the error is
    // ignored.
    if (addresses.empty())
        return failed("resolve", host + " is not known" + (error.empty() ? "" : " (" + error + ")"),
                      "check the converter's name or use its IP address");
    std::string list;
    for (const auto& address : addresses)
        list += (list.empty() ? "" : ", ") + address;
    return passed("resolve", host + " is " + list);
}

// The names match those the passing steps use, so a failure shows up under the step it prevented:
// a port in use becomes a failed "busy", the counterpart of networkFreeStep.
std::string networkFailureStepName(NetworkFailure kind)
{
    switch (kind) {
    case NetworkFailure::NameNotResolved: return "resolve";
    case NetworkFailure::ClosedAtOnce:
    case NetworkFailure::PortInUse: return "busy";
    case NetworkFailure::NoComPortControl: return "rfc2217";
    case NetworkFailure::CertificateUnknown:
    case NetworkFailure::CertificateChanged:
    case NetworkFailure::CertificateNotTrusted:
    case NetworkFailure::TlsFailed: return "tls";
    case NetworkFailure::Refused:
    case NetworkFailure::TimedOut:
    case NetworkFailure::Lost:
    // Failures with no more specific step count against the connection itself.
    case NetworkFailure::Other: break;
    }
    return "connect";
}

// The detail comes from the report's own text; only the step name and the advice are chosen here
// by kind.
DoctorStep networkFailureStep(const NetworkFailureReport& report)
{
    std::string advice;
    switch (report.kind) {
    case NetworkFailure::NameNotResolved: advice = "check the converter's name or use its IP address"; break;
    case NetworkFailure::Refused: advice = "check the port number and that the converter serves that port"; break;
    case NetworkFailure::TimedOut:
        advice = "check that the converter is switched on and reachable from this computer";
        break;
    case NetworkFailure::ClosedAtOnce:
    case NetworkFailure::PortInUse:
        advice = "another client holds the converter's port: close it there, then try again";
        break;
    case NetworkFailure::NoComPortControl:
        advice = "switch the converter's port to telnet with COM-port control, or use tcp://";
        break;
    case NetworkFailure::CertificateUnknown:
    case NetworkFailure::CertificateChanged:
    // The three certificate failures share one remedy, since each needs the certificate confirmed
    // from outside the connection.
    case NetworkFailure::CertificateNotTrusted:
        advice = "check the certificate with the converter's administrator, then give --ca or --fingerprint";
        break;
    case NetworkFailure::TlsFailed:
        advice = "check that the converter's port speaks TLS, or use a URL without tls+";
        break;
    case NetworkFailure::Lost:
    case NetworkFailure::Other: advice = "check the converter and the network, then try again"; break;
    }
    return failed(networkFailureStepName(report.kind), networkFailureText(report), advice);
}

DoctorStep connectedStep(const std::string& address) { return passed("connect", "connected to " + address); }

DoctorStep tlsStep(const std::string& detail) { return passed("tls", detail); }

DoctorStep rfc2217Step(int32_t baud)
{
    // Only the baud varies; the 8N1 in the text is fixed, so it must agree with what the caller
    // set on the port.
    return passed("rfc2217", "COM-port control accepted, the remote port set to " + std::to_string(baud) + " 8N1");
}

DoctorStep networkFreeStep(const std::string& address) { return passed("busy", "no other client holds " + address); }

DoctorStep panelStep(const std::optional<PanelAnswer>& answer, const std::string& failure)
{
    // No answer and a wrong answer are told apart: the first points to power, wiring and link
    // mode, the second to a panel this program does not service.
    if (!answer)
        return failed("panel", failure.empty() ? "the panel did not answer" : failure,
                      "check that the panel is powered and wired to this port, and the link mode (direct or modem)");
    // The type must match exactly; the version is only reported and never decides the verdict.
    if (answer->type != kDoctorPanelType)
        return failed("panel", "the panel is of type " + std::to_string(answer->type) + ", version " + answer->version,
                      "this program services panels of type " + std::to_string(kDoctorPanelType) + " only");
    return passed("panel", "type " + std::to_string(answer->type) + ", version " + answer->version + ", answered in " +
                               std::to_string(answer->replyMilliseconds) + " ms");
}

DoctorStep codeStep(bool accepted)
{
    if (accepted)
        return passed("code", "the site's security code is accepted");
    return failed("code", "the site's security code is not accepted",
                  "check the security code of the site file against the panel's");
}

} // namespace kvt
