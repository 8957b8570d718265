#pragma once

#include "Platform.h"

namespace setupaid {

// The platform calls on Linux. There is no development environment window to find and no
// registry, so no environment version is ever present; read-only means no write permission;
// the locale comes from the environment; message boxes go to standard error and take their
// answer from SETUPAID_ANSWER.
class LinuxPlatform : public Platform {
public:
    std::string currentFolder() override;
    bool topLevelWindowExists(const std::string& windowClass) override;
    bool machineKeyExists(const std::string& key) override;
    std::optional<std::string> machineKeyText(const std::string& key,
                                              const std::string& valueName) override;
    std::string localeLanguageAbbreviation() override;
    LocalTime localTime() override;
    MessageAnswer showMessage(WindowHandle owner,
                              const std::string& caption,
                              const std::string& text,
                              MessageButtons buttons) override;
    void diagnostic(const std::string& text) override;

    std::vector<std::string> fileNames(const std::string& folder) override;
    bool fileExists(const std::string& path) override;
    FileStatus copyFile(const std::string& source, const std::string& destination) override;
    FileStatus deleteFile(const std::string& path) override;
    FileStatus setNormalAttributes(const std::string& path) override;
    FileStatus clearReadOnly(const std::string& path) override;
    FileStatus appendText(const std::string& path, const std::string& text) override;
    std::unique_ptr<std::istream> openForReading(const std::string& path) override;
};

}  // namespace setupaid
