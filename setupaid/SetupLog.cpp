#include "SetupLog.h"

#include "PathText.h"
#include "Platform.h"

#include <algorithm>
#include <cstdio>

namespace setupaid {
namespace {

// The product code comes from the installer's log; a separator in it must not move the
// setup log out of the application folder.
std::string fileNameSafe(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return text;
}

}  // namespace

SetupLog::SetupLog(Platform& platform,
                   const std::string& applicationFolder,
                   const std::string& productCode)
    : platform_(platform),
      path_(joinPath(applicationFolder, "SETUP_" + fileNameSafe(productCode) + ".LOG")) {}

void SetupLog::write(const std::string& text) {
    // The steps go on whether or not the log can be written.
    platform_.appendText(path_, formatEntry(platform_.localTime(), text));
}

void SetupLog::writeCopied(const std::string& source, const std::string& destination) {
    write(source + " Copied to " + destination);
}

std::string SetupLog::formatEntry(const LocalTime& time, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d %02d:%02d ", time.year, time.month, time.day,
                  time.hour, time.minute);
    return stamp + text + '\n';
}

}  // namespace setupaid
