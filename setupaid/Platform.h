#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace setupaid {

// The installer's window handle, passed through untouched as the owner of message boxes.
using WindowHandle = void*;

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// The outcome of a file call: success, or the system's text for why it failed.
class FileStatus {
public:
    static FileStatus success() { return FileStatus({}); }
    static FileStatus failure(std::string errorText) { return FileStatus(std::move(errorText)); }

    bool ok() const { return !errorText_.has_value(); }
    const std::string& errorText() const { return *errorText_; }

private:
    explicit FileStatus(std::optional<std::string> errorText) : errorText_(std::move(errorText)) {}
    std::optional<std::string> errorText_;
};

// Every call the library makes to the operating system. One implementation per platform,
// chosen by the build; the installer logic above it never asks which platform it is on.
class Platform {
public:
    virtual ~Platform() = default;

    // The process's current folder (empty when it cannot be read).
    virtual std::string currentFolder() = 0;
    // Whether a top-level window of this class exists.
    virtual bool topLevelWindowExists(const std::string& windowClass) = 0;
    // Whether a key under the machine-wide registry hive can be opened for reading.
    virtual bool machineKeyExists(const std::string& key) = 0;
    // A text value of such a key, when it can be read.
    virtual std::optional<std::string> machineKeyText(const std::string& key,
                                                      const std::string& valueName) = 0;
    // The default locale's three-letter abbreviated language name (ENG, ENU, DEU, ...).
    virtual std::string localeLanguageAbbreviation() = 0;
    virtual LocalTime localTime() = 0;
    // Shows a message box with the error icon and returns the button chosen.
    virtual MessageAnswer showMessage(WindowHandle owner,
                                      const std::string& caption,
                                      const std::string& text,
                                      MessageButtons buttons) = 0;
    // A note for whoever debugs an installation; never shown to the person installing.
    virtual void diagnostic(const std::string& text) = 0;

    // Names of the plain files in a folder, sorted; empty when it cannot be listed.
    virtual std::vector<std::string> fileNames(const std::string& folder) = 0;
    virtual bool fileExists(const std::string& path) = 0;
    // Copies a file, replacing the destination when it exists.
    virtual FileStatus copyFile(const std::string& source, const std::string& destination) = 0;
    virtual FileStatus deleteFile(const std::string& path) = 0;
    // Resets the file's attributes to normal (so also no longer read-only).
    virtual FileStatus setNormalAttributes(const std::string& path) = 0;
    virtual FileStatus clearReadOnly(const std::string& path) = 0;
    // Appends text to a file, creating it when missing.
    virtual FileStatus appendText(const std::string& path, const std::string& text) = 0;
    // Opens a file for reading in binary mode; null when it cannot be opened.
    virtual std::unique_ptr<std::istream> openForReading(const std::string& path) = 0;
};

// The platform this library was built for.
std::unique_ptr<Platform> makePlatform();

}  // namespace setupaid
