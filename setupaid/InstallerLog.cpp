#include "InstallerLog.h"

#include <streambuf>
#include <string_view>

namespace setupaid {
namespace {

constexpr std::string_view FolderMarker = "%APPFOLDER%";

// One line without its line feed (and without the carriage return of a Windows line end).
// Characters past MaxLineLength are skipped, so an over-long line still counts as one line.
bool readLine(std::streambuf& in, std::string& line) {
    line.clear();
    bool any = false;
    for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
        any = true;
        if (c == '\n') {
            break;
        }
        if (line.size() < InstallerLog::MaxLineLength) {
            line.push_back(static_cast<char>(c));
        }
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return any;
}

}  // namespace

InstallerLog InstallerLog::read(std::istream& in) {
    InstallerLog log;
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) {
        return log;
    }
    std::string line;
    int number = 0;
    int folderLine = 0;  // 0 until the marker has been seen
    const auto needMore = [&] {
        return number < ProductCodeLine || folderLine == 0 || number < folderLine;
    };
    while (needMore() && readLine(*buffer, line)) {
        ++number;
        if (number == ProductCodeLine) {
            log.productCode_ = line;
        }
        if (folderLine == 0 && line.find(FolderMarker) != std::string::npos) {
            folderLine = number + FolderLinesAfterMarker;
        } else if (number == folderLine) {
            log.takeFolder(std::move(line));
        }
    }
    return log;
}

void InstallerLog::takeFolder(std::string line) {
    if (line.empty()) {
        problem_ = "the application folder line is empty";
    } else if (line.size() > MaxFolderLength) {
        // A cut path would name some other folder; taking none changes nothing instead.
        problem_ = "the application folder is longer than " + std::to_string(MaxFolderLength) +
                   " characters";
    } else {
        applicationFolder_ = std::move(line);
    }
}

}  // namespace setupaid
