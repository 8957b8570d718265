#pragma once
// A new pseudo-terminal for the simulated panel, in raw mode, and a symbolic link to its device
// that the program opens as its serial port. The link goes when this object does.

#include <filesystem>
#include <string>

namespace kvt::cli {

class SimPseudoTerminal {
public:
    // Refuses, with CommandError, when no pseudo-terminal can be had or the link cannot be made;
    // an existing file that is not a symbolic link is never replaced.
    explicit SimPseudoTerminal(std::filesystem::path link);
    ~SimPseudoTerminal();
    SimPseudoTerminal(const SimPseudoTerminal&) = delete;
    SimPseudoTerminal& operator=(const SimPseudoTerminal&) = delete;

    // The controlling side, non-blocking.
    int masterFd() const { return master_; }
    const std::string& deviceName() const { return device_; }
    const std::filesystem::path& link() const { return link_; }

private:
    void makeLink();

    int master_ = -1;
    std::string device_;
    std::filesystem::path link_;
};

} // namespace kvt::cli
