#pragma once

#include <string>

namespace setupaid::testing {

// The built library, loaded with dlopen and its exports found by name as the installer finds
// them. The function types are the installer's, written out here rather than taken from the
// library's own header, so a change of signature there shows up as a failing test.
class SetupAidLibrary {
public:
    using AllowInstallationFunction = int (*)(void* installerWindow);
    using FoldersFunction = void (*)(char* buffer, int unused);
    using ComponentSelectionFunction = void (*)(const char* component,
                                                int* selected,
                                                int* enabled,
                                                int unused);
    using FinishDeploymentFunction = void (*)(const char* installerLogPath);

    // The library the build made (its path is compiled in).
    static std::string builtPath();

    // Throws std::runtime_error with the loader's reason when the library or an export is missing.
    explicit SetupAidLibrary(const std::string& path = builtPath());
    ~SetupAidLibrary();
    SetupAidLibrary(const SetupAidLibrary&) = delete;
    SetupAidLibrary& operator=(const SetupAidLibrary&) = delete;

    AllowInstallationFunction AllowInstallation = nullptr;
    FoldersFunction GetSystemFolders = nullptr;
    FoldersFunction GetInstallFolders = nullptr;
    ComponentSelectionFunction GetComponentSelection = nullptr;
    FinishDeploymentFunction FinishDeployment = nullptr;

private:
    void* handle_ = nullptr;
};

}  // namespace setupaid::testing
