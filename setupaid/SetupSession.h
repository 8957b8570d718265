#pragma once

#include "DevelopmentEnvironments.h"
#include "Platform.h"

#include <optional>
#include <string>
#include <string_view>

namespace setupaid {

// What the library remembers between the installer's calls while it stays loaded: the setup
// folder, the installer's window, the development environment versions found, and whether the
// user data files have been moved.
class SetupSession {
public:
    explicit SetupSession(Platform& platform);

    // Records the setup folder, then waits while the development environment runs.
    // Returns false when the person installing cancels.
    bool allowInstallation(WindowHandle installerWindow);
    std::string systemFolders();
    std::string installFolders() const;
    std::optional<bool> componentSelection(std::string_view componentName) const;
    void finishDeployment(const std::string& installerLogPath);

    const std::string& setupFolder() const { return setupFolder_; }

private:
    Platform& platform_;
    WindowHandle installerWindow_ = nullptr;
    std::string setupFolder_;
    DevelopmentEnvironments environments_;
    bool userDataMoved_ = false;
};

}  // namespace setupaid
