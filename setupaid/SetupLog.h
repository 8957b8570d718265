#pragma once

#include <string>

namespace setupaid {

class Platform;
struct LocalTime;

// The setup log "SETUP_<product code>.LOG" in the application folder. Each entry is one line
// stamped with the local date and time; the file is opened for appending for every entry so
// that whatever happens later, the entries written so far are on disk.
class SetupLog {
public:
    SetupLog(Platform& platform,
             const std::string& applicationFolder,
             const std::string& productCode);

    const std::string& path() const { return path_; }
    void write(const std::string& text);
    // The entry for one file copy: "<source> Copied to <destination>".
    void writeCopied(const std::string& source, const std::string& destination);

    // "YYYYMMDD HH:MM text" and a line feed.
    static std::string formatEntry(const LocalTime& time, const std::string& text);

private:
    Platform& platform_;
    std::string path_;
};

}  // namespace setupaid
