/*
 * Takes one-time snapshots of this machine for the link doctor's verdicts, through POSIX calls,
 * the process folder and Qt's port list. The functions keep no state and can be called in any
 * order. A fact that cannot be read comes back as an empty optional, a substitute name or an error
 * text, leaving the judgement to the caller.
 */
#include "platform/MachineLinkFacts.h"

#include <QSerialPortInfo>

#include <arpa/inet.h>
#include <grp.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kvt {

namespace {

// Follows symbolic links, so that a device given by an alias compares equal to the name the system
// uses. A path that cannot be resolved is returned unchanged.
std::string canonical(const std::string& path)
{
    std::error_code ec;
    const auto resolved = std::filesystem::canonical(path, ec);
    return ec ? path : resolved.string();
}

std::string programName(const std::filesystem::path& process)
{
    // The process may end between the listing and this read; the name is then "?".
    std::ifstream in(process / "comm");
    std::string name;
    std::getline(in, name);
    return name.empty() ? "?" : name;
}

} // namespace

std::optional<DeviceFacts> machineDeviceFacts(const std::string& path)
{
    struct stat status {};
    // Any failure of stat() gives an empty result, not just a missing file.
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    DeviceFacts facts;
    facts.characterDevice = S_ISCHR(status.st_mode);
    // Drops the file type and keeps the permission bits: a character device with st_mode 020660
    // gives 0660.
    facts.mode = status.st_mode & 07777;
    facts.owner = status.st_uid;
    facts.group = status.st_gid;
    if (const group* entry = ::getgrgid(status.st_gid))
        facts.groupName = entry->gr_name;
    return facts;
}

UserFacts machineUser()
{
    UserFacts user;
    // The effective ids are used because they, not the real ones, decide what the process may
    // open. getgroups() need not include the effective group, so it is added first and may appear
    // twice.
    user.uid = ::geteuid();
    user.groups.push_back(::getegid());
    // With size 0 getgroups() only returns the count. If the second call fails it returns -1, and
    // the loop adds nothing.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<size_t>(count));
        const int got = ::getgroups(count, groups.data());
        for (int i = 0; i < got; ++i)
            user.groups.push_back(groups[static_cast<size_t>(i)]);
    }
    if (const passwd* entry = ::getpwuid(user.uid))
        user.name = entry->pw_name;
    else
        user.name = "user " + std::to_string(user.uid);
    return user;
}

std::vector<PortHolder> machinePortHolders(const std::string& path, const std::string& procFolder)
{
    const std::string device = canonical(path);
    const std::string self = std::to_string(::getpid());
    std::vector<PortHolder> holders;
    std::error_code ec;
    for (const auto& process : std::filesystem::directory_iterator(procFolder, ec)) {
        const std::string pid = process.path().filename().string();
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit) || pid == self)
            continue;
        // A process whose fd folder cannot be read, often one of another user, yields no entries
        // and is passed over. An empty result therefore means no holder was visible.
        std::error_code fdError;
        for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", fdError)) {
            std::error_code linkError;
            const auto target = std::filesystem::read_symlink(fd.path(), linkError);
            if (!linkError && target.string() == device) {
                holders.push_back({std::stoi(pid), programName(process.path())});
                // One match is enough: a process with the device open twice is listed once.
                break;
            }
        }
    }
    std::sort(holders.begin(), holders.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
    return holders;
}

std::optional<std::string> machineAdapterDescription(const std::string& path)
{
    const QString device = QString::fromStdString(canonical(path));
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() != device)
            continue;
        QStringList parts;
        for (const QString& part : {info.description(), info.manufacturer()})
            if (!part.isEmpty() && !parts.contains(part))
                parts << part;
        // The ids are padded to four hex digits, so 0x1a and 0x2b give "001a:002b".
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            parts << QStringLiteral("%1:%2")
                         .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                         .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        if (!info.serialNumber().isEmpty())
            parts << QStringLiteral("serial %1").arg(info.serialNumber());
        // A listed port with no details gives an empty string; an empty optional means the port is
        // not listed.
        return parts.join(QStringLiteral(", ")).toStdString();
    }
    return std::nullopt;
}

ResolvedHost machineResolve(const std::string& host)
{
    ResolvedHost result;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Asking for one socket type keeps the resolver from listing an address once per type. Repeats
    // that remain are dropped below, and the resolver's order is kept.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), nullptr, &hints, &list); error != 0) {
        result.error = ::gai_strerror(error);
        return result;
    }
    for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void* address =
            entry->ai_family == AF_INET6
                ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(entry->ai_addr)->sin6_addr)
                : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr);
        if (::inet_ntop(entry->ai_family, address, text, sizeof text) != nullptr &&
            std::find(result.addresses.begin(), result.addresses.end(), text) == result.addresses.end())
            result.addresses.emplace_back(text);
    }
    ::freeaddrinfo(list);
    return result;
}

} // namespace kvt
