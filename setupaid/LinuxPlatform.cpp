/*
 * Implements the Platform calls with the standard file system library, the environment and the
 * standard error stream. File operations use the error_code overloads and report failures as a
 * FileStatus, while queries answer with an empty, false or null result. There are no registry keys
 * or top-level windows to look up here, so those queries always answer that nothing was found.
 */
#include "LinuxPlatform.h"

#include "PosixLocaleAbbreviation.h"
#include "ScriptedMessageBox.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace setupaid {
namespace {

namespace fs = std::filesystem;

FileStatus statusOf(const std::error_code& error) {
    return error ? FileStatus::failure(error.message()) : FileStatus::success();
}

// Windows has one read-only attribute; here it is the owner's write permission.
FileStatus makeWritable(const std::string& path) {
    std::error_code error;
    // Adds the one bit and leaves the rest as they were: mode 0444 becomes 0644.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    return statusOf(error);
}

}  // namespace

std::unique_ptr<Platform> makePlatform() {
    return std::make_unique<LinuxPlatform>();
}

std::string LinuxPlatform::currentFolder() {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return error ? std::string() : folder.string();
}

bool LinuxPlatform::topLevelWindowExists(const std::string& /*windowClass*/) {
    return false;
}

bool LinuxPlatform::machineKeyExists(const std::string& /*key*/) {
    return false;
}

std::optional<std::string> LinuxPlatform::machineKeyText(const std::string& /*key*/,
                                                         const std::string& /*valueName*/) {
    return std::nullopt;
}

std::string LinuxPlatform::localeLanguageAbbreviation() {
    return environmentLocaleAbbreviation();
}

LocalTime LinuxPlatform::localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

MessageAnswer LinuxPlatform::showMessage(WindowHandle /*owner*/,
                                         const std::string& caption,
                                         const std::string& text,
                                         MessageButtons buttons) {
    return ScriptedMessageBox::show(std::cerr, caption, text, buttons);
}

void LinuxPlatform::diagnostic(const std::string& text) {
    std::cerr << text << '\n';
}

std::vector<std::string> LinuxPlatform::fileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    // A folder that cannot be opened gives an empty list; an error while advancing ends the loop
    // with the names read so far.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        // Follows symbolic links, so a link to a regular file is listed. The separate error code
        // means an entry whose type cannot be read is skipped without ending the loop.
        if (entries->is_regular_file(typeError)) {
            names.push_back(entries->path().filename().string());
        }
    }
    // Directory order is unspecified. Sorting makes the choice between names that differ only in
    // case the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

bool LinuxPlatform::fileExists(const std::string& path) {
    std::error_code error;
    // True for a folder as well, and false when the path cannot be examined.
    return fs::exists(path, error);
}

FileStatus LinuxPlatform::copyFile(const std::string& source, const std::string& destination) {
    std::error_code error;
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    return statusOf(error);
}

FileStatus LinuxPlatform::deleteFile(const std::string& path) {
    std::error_code error;
    // symlink_status() does not follow links, so a link to a folder is not refused here and the
    // link itself is removed.
    if (fs::is_directory(fs::symlink_status(path, error))) {
        return statusOf(std::make_error_code(std::errc::is_a_directory));  // remove() would take it
    }
    // remove() returns false without an error when there was nothing to delete; that is turned
    // into a failure so the caller can tell.
    if (!fs::remove(path, error) && !error) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return statusOf(error);
}

FileStatus LinuxPlatform::setNormalAttributes(const std::string& path) {
    return makeWritable(path);
}

FileStatus LinuxPlatform::clearReadOnly(const std::string& path) {
    return makeWritable(path);
}

FileStatus LinuxPlatform::appendText(const std::string& path, const std::string& text) {
    // Cleared so that a value found after a failure does not stem from an earlier call. Streams
    // need not set errno, hence the fallback to EIO below.
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the test below.
    out.close();
    if (out) {
        return FileStatus::success();
    }
    return statusOf(std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
}

std::unique_ptr<std::istream> LinuxPlatform::openForReading(const std::string& path) {
    std::error_code error;
    if (path.empty() || fs::is_directory(path, error)) {
        return nullptr;  // a folder opens on Linux but reads as nothing
    }
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!in->is_open()) {
        return nullptr;
    }
    return in;
}

}  // namespace setupaid
