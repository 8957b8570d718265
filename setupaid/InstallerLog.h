#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace setupaid {

// What the library takes from the log the installer writes: the product code (line 12) and
// the application folder (the second line after the first line holding "%APPFOLDER%").
class InstallerLog {
public:
    static constexpr std::size_t MaxLineLength = 4095;
    static constexpr std::size_t MaxFolderLength = 255;
    static constexpr int ProductCodeLine = 12;
    static constexpr int FolderLinesAfterMarker = 2;

    // Reads until both facts are known or the text ends. Never fails: what is missing stays
    // empty, and problem() says why a folder line was not taken.
    static InstallerLog read(std::istream& in);

    const std::string& productCode() const { return productCode_; }
    const std::optional<std::string>& applicationFolder() const { return applicationFolder_; }
    const std::string& problem() const { return problem_; }

private:
    void takeFolder(std::string line);

    std::string productCode_;
    std::optional<std::string> applicationFolder_;
    std::string problem_;
};

}  // namespace setupaid
