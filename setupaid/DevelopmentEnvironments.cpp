/*
 * Answers the installer's questions about AppBuilder versions 2 to 5, deriving each name from the
 * version number. systemFolders() checks the registry and fills present_, which the other two
 * queries only read, so it has to run first; until then every version counts as absent.
 */
#include "DevelopmentEnvironments.h"

#include "CaseBlind.h"
#include "PathText.h"
#include "Platform.h"

namespace setupaid {
namespace {

// The names below serve only the other programs' component installations.
std::string versionText(int version) {
    return std::to_string(version);
}

// Version 3 gives the key SOFTWARE\AppBuilder\3.0.
std::string registryKey(int version) {
    return "SOFTWARE\\AppBuilder\\" + versionText(version) + ".0";
}

std::string rootFolderVariable(int version) {
    return "%APPBUILDER" + versionText(version) + "%";
}

std::string defaultRootFolder(int version) {
    return "C:\\Program Files\\AppBuilder " + versionText(version);
}

std::string libraryFolderVariable(int version) {
    return "%APPBUILDER" + versionText(version) + "LIB%";
}

std::string libraryFolderDescription(int version) {
    return "AppBuilder " + versionText(version) + " library folder";
}

std::string componentName(int version) {
    return "AppBuilder " + versionText(version) + " Components";
}

// The separator also follows the last field, so lists can be joined without adding one between
// them.
std::string field(const std::string& text) {
    return text + "|";
}

}  // namespace

std::string DevelopmentEnvironments::systemFolders(Platform& platform) {
    std::string folders;
    for (int version = FirstVersion; version <= LastVersion; ++version) {
        const std::string key = registryKey(version);
        const bool present = platform.machineKeyExists(key);
        // Stored for absent versions as well, so a repeated call replaces old answers. Version 2
        // is at index 0.
        present_[version - FirstVersion] = present;
        if (present) {
            // The key alone makes a version present; a missing RootDir value only means the
            // default folder is used.
            const std::string root =
                platform.machineKeyText(key, "RootDir").value_or(defaultRootFolder(version));
            folders += field(rootFolderVariable(version)) + field(root);
        }
    }
    return folders;
}

std::string DevelopmentEnvironments::installFolders() const {
    std::string folders;
    for (int version = FirstVersion; version <= LastVersion; ++version) {
        if (present_[version - FirstVersion]) {
            // The library folder is given relative to the root variable that systemFolders()
            // returned, %APPBUILDER3% for version 3, not as the path found in the registry.
            folders += field(libraryFolderVariable(version)) +
                       field(libraryFolderDescription(version)) +
                       field(joinPath(rootFolderVariable(version), "Lib"));
        }
    }
    return folders;
}

std::optional<bool> DevelopmentEnvironments::componentSelection(std::string_view name) const {
    for (int version = FirstVersion; version <= LastVersion; ++version) {
        if (equalsCaseBlind(name, componentName(version))) {
            return present_[version - FirstVersion];
        }
    }
    return std::nullopt;
}

}  // namespace setupaid
