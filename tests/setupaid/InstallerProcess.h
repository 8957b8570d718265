#pragma once

#include "SetupAidLibrary.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace setupaid::testing {

// How the stand-in installer process starts.
struct InstallerSettings {
    // The folder the installer runs in when it calls AllowInstallation (its setup folder).
    std::string startFolder;
    // Environment variables for the installer; a missing value unsets the variable.
    std::map<std::string, std::optional<std::string>> environment;
    // When set, the installer runs with this folder as the root of its file system (after the
    // library is loaded), and startFolder is a path inside it.
    std::optional<std::string> fileSystemRoot;
};

struct InstallerOutcome {
    static constexpr int NoFileSystemRoot = 125;  // the child could not change its root
    int exitCode = -1;                            // 128 + signal when the child was killed
    std::string errorOutput;                      // what the child wrote to standard error
};

// Each installation runs in a process of its own, as the real installer loads the library
// once per installation: the library's remembered state (setup folder, once-per-load move),
// the current folder and the environment are all fresh, and a crash in the library fails one
// test instead of the test program. The steps run in the child; their result is its exit code.
using InstallerSteps = std::function<int(const SetupAidLibrary& library)>;

InstallerOutcome runInstaller(const InstallerSettings& settings, const InstallerSteps& steps);

}  // namespace setupaid::testing
