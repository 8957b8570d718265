/*
 * Opens a pseudo-terminal, puts its device in raw mode and makes it reachable under a fixed path
 * through a symbolic link. The constructor does this step by step and undoes the open if a step
 * fails; the destructor removes the link and closes the master.
 */
#include "cli/SimPseudoTerminal.h"

#include "cli/CliError.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kvt::cli {

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Raw mode before anyone opens the device: no echo, no line editing, no translation.
void makeRaw(const std::string& device)
{
    // O_NOCTTY keeps the device from becoming this process's controlling terminal.
    const int slave = ::open(device.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0)
        throw CommandError(systemError("cannot open " + device));
    termios settings{};
    const bool ok =
        ::tcgetattr(slave, &settings) == 0 && (::cfmakeraw(&settings), ::tcsetattr(slave, TCSANOW, &settings) == 0);
    ::close(slave);
    if (!ok)
        throw CommandError(systemError("cannot set " + device + " to raw mode"));
}

} // namespace

SimPseudoTerminal::SimPseudoTerminal(std::filesystem::path link) : link_(std::move(link))
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        throw CommandError(systemError("no pseudo-terminal"));
    try {
        // Both calls have to succeed before the device side can be opened, which makeRaw does
        // next.
        if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throw CommandError(systemError("cannot unlock the pseudo-terminal"));
        const char* name = ::ptsname(master_);
        if (name == nullptr)
            throw CommandError(systemError("the pseudo-terminal has no name"));
        // Copied at once, since ptsname returns a buffer that a later call may overwrite.
        device_ = name;
        makeRaw(device_);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        // Comes last, so the link appears only when the device is ready, and no later step can
        // fail and leave it behind.
        makeLink();
    } catch (...) {
        ::close(master_);
        // The destructor does not run when a constructor throws, so the master has to be closed
        // here.
        throw;
    }
}

SimPseudoTerminal::~SimPseudoTerminal()
{
    // Only our own link goes: another one may have been put there meanwhile.
    std::error_code ec;
    if (std::filesystem::is_symlink(link_, ec) && std::filesystem::read_symlink(link_, ec) == device_)
        std::filesystem::remove(link_, ec);
    ::close(master_);
}

void SimPseudoTerminal::makeLink()
{
    std::error_code ec;
    // Looks at the link itself and not its target, so a dangling link left by an earlier run still
    // counts as a link and can be replaced.
    const auto status = std::filesystem::symlink_status(link_, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_symlink(status))
        throw CommandError(link_.string() + " exists and is not a symbolic link");
    // A new link beside the old one, renamed over it, so that the path is never missing or wrong.
    const std::filesystem::path temporary = link_.string() + ".new" + std::to_string(::getpid());
    // Clears a leftover of the same name, which would make create_symlink fail. The process number
    // in the name keeps simultaneous runs apart.
    std::filesystem::remove(temporary, ec);
    std::filesystem::create_symlink(device_, temporary, ec);
    if (ec)
        throw CommandError("cannot make the link " + link_.string() + ": " + ec.message());
    std::filesystem::rename(temporary, link_, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw CommandError("cannot make the link " + link_.string());
    }
}

} // namespace kvt::cli
