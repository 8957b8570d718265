/*
 * Builds a temporary installation tree for a test, fills it with the files an installer would
 * leave, and reads back what the library under test wrote. The constructor makes the folders and
 * the destructor deletes them, so paths taken from the object are usable only during its lifetime.
 * The free functions compose the installer log, read and write whole files, and capture a folder's
 * state for comparison before and after a run.
 */
#include "InstallationFolders.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace setupaid::testing {
namespace {

// Eight digits, a blank, five characters of time and a closing blank: 8 + 1 + 5 + 1 = 15.
constexpr std::size_t StampLength = 15;  // "YYYYMMDD HH:MM "

fs::path makeRoot() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards holds
    // the real path.
    std::string pattern = (fs::temp_directory_path() / "setupaid-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

}  // namespace

// Members are initialized in the order the header declares them. root must stay first, because the
// other paths are built from it.
InstallationFolders::InstallationFolders()
    : root(makeRoot()),
      setup(root / "setup"),
      programs(root / "programs"),
      application(programs / "KVT16"),
      installerLog(root / "Deploy.log") {
    fs::create_directories(setup);
    // Also creates programs, the parent folder. The installer log is only a path until a test
    // writes it.
    fs::create_directories(application);
}

InstallationFolders::~InstallationFolders() {
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the test program.
    fs::remove_all(root, ignored);
}

void InstallationFolders::writeInstallerLog(const std::string& productCode,
                                            const std::string& applicationFolder,
                                            const std::string& lineEnd) const {
    writeFile(installerLog, installerLogText(productCode, applicationFolder, lineEnd));
}

void InstallationFolders::writeInstallerLog(const std::string& productCode) const {
    writeInstallerLog(productCode, application.string());
}

fs::path InstallationFolders::setupLogPath(const std::string& productCode) const {
    return application / ("SETUP_" + productCode + ".LOG");
}

// Read in binary, so a carriage return before the line feed stays visible in the result. A missing
// log gives an empty list.
std::vector<std::string> InstallationFolders::setupLogLines(const std::string& productCode) const {
    std::ifstream in(setupLogPath(productCode), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> InstallationFolders::setupLogTexts(const std::string& productCode) const {
    std::vector<std::string> texts;
    for (const std::string& line : setupLogLines(productCode)) {
        // "20240131 09:05 Done" becomes "Done". A line too short to hold a stamp is kept whole, so
        // it shows up in a comparison.
        texts.push_back(line.size() >= StampLength ? line.substr(StampLength) : line);
    }
    return texts;
}

std::string installerLogText(const std::string& productCode,
                             const std::string& folderLine,
                             const std::string& lineEnd) {
    std::ostringstream text;
    for (int line = 1; line <= 11; ++line) {
        text << "Installer log line " << line << lineEnd;
    }
    text << productCode << lineEnd;
    text << "[Folders]" << lineEnd;
    text << "%APPFOLDER%" << lineEnd;
    text << "Application folder" << lineEnd;
    text << folderLine << lineEnd;
    text << "%STARTMENU%" << lineEnd;
    text << "Start menu" << lineEnd;
    text << "/tmp/start-menu" << lineEnd;
    return text.str();
}

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Also catches a file that could not be opened, for instance because its folder does not
    // exist.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Lists direct entries only, subfolders included, without going into them.
std::set<std::string> fileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::vector<std::pair<std::string, std::string>> snapshot(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        // Folders are recorded with a marker in place of content, so a new or removed empty folder
        // also counts as a change.
        files.emplace_back(relative, entry.is_regular_file() ? readFile(entry.path()) : "<folder>");
    }
    // Directory iteration has no fixed order; sorting makes two snapshots comparable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string localStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char stamp[32];
    // Writes 14 characters, without the blank that follows the stamp in a log line.
    std::strftime(stamp, sizeof stamp, "%Y%m%d %H:%M", &parts);
    return stamp;
}

}  // namespace setupaid::testing
