#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace setupaid {

class Platform;

// Versions 2 to 5 of the development environment into which the maker's other programs install
// components. The installer asks for their folders and whether to select their components;
// the answers depend on which versions GetSystemFolders found on the machine.
class DevelopmentEnvironments {
public:
    static constexpr int FirstVersion = 2;
    static constexpr int LastVersion = 5;
    // The class of the environment's main window, present while it runs.
    static constexpr std::string_view MainWindowClass = "TAppBuilder";
    static constexpr std::string_view RunningMessage =
        "The AppBuilder development environment is still running.\n\n"
        "Please close it, together with any other open applications, before clicking OK,\n"
        "or click Cancel to cancel the setup.";

    // Looks each version up in the registry, remembers which are present and returns the
    // folder variables of those present, each field followed by "|".
    std::string systemFolders(Platform& platform);
    // One folder definition (variable, description, library folder, each followed by "|")
    // per version found by the last systemFolders().
    std::string installFolders() const;
    // Whether the component should be selected: for a version's component name (any case),
    // whether that version is present; none for any other name.
    std::optional<bool> componentSelection(std::string_view componentName) const;

private:
    static constexpr std::size_t VersionCount = LastVersion - FirstVersion + 1;
    std::array<bool, VersionCount> present_{};
};

}  // namespace setupaid
