#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace setupaid::testing {

namespace fs = std::filesystem;

// A throw-away installation on disk: the setup folder the installer runs from, the folder
// programs are installed under (the user data files wait there), the application folder
// inside it, and the installer's log beside them. Removed with everything in it at the end.
class InstallationFolders {
public:
    InstallationFolders();
    ~InstallationFolders();
    InstallationFolders(const InstallationFolders&) = delete;
    InstallationFolders& operator=(const InstallationFolders&) = delete;

    const fs::path root;
    const fs::path setup;
    const fs::path programs;
    const fs::path application;
    const fs::path installerLog;

    // Writes the installer's log naming this product code (line 12) and application folder.
    void writeInstallerLog(const std::string& productCode,
                           const std::string& applicationFolder,
                           const std::string& lineEnd = "\n") const;
    void writeInstallerLog(const std::string& productCode) const;

    // The setup log's lines as written, and the same lines without their date and time.
    std::vector<std::string> setupLogLines(const std::string& productCode) const;
    std::vector<std::string> setupLogTexts(const std::string& productCode) const;
    fs::path setupLogPath(const std::string& productCode) const;
};

// The installer log's text, with line 12 and the line two after "%APPFOLDER%" filled in.
std::string installerLogText(const std::string& productCode,
                             const std::string& folderLine,
                             const std::string& lineEnd = "\n");

void writeFile(const fs::path& path, const std::string& content = "data");
std::string readFile(const fs::path& path);
std::set<std::string> fileNames(const fs::path& folder);
// Every file below the folder with its content, to show that nothing changed.
std::vector<std::pair<std::string, std::string>> snapshot(const fs::path& folder);

// "YYYYMMDD HH:MM" of the local time now, as the setup log stamps its lines.
std::string localStampNow();

}  // namespace setupaid::testing
