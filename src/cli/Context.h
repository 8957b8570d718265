#pragma once
#include "database/SiteFile.h"
#include "logins/DefaultLogin.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace kvt::cli {

// What every command gets: where to print, and the data folder shared with the desktop program
// (the default customer database and site history, and the marker files that switch on diagnostics).
struct Context {
    std::ostream& out;
    std::ostream& err;
    std::filesystem::path dataFolder;
    // The login a new or rebuilt login table starts with (a setting of this computer).
    DefaultLogin defaultLogin;
    // The company database's connection string from this computer's [Company] setting, if any.
    std::optional<std::string> companySetting = std::nullopt;

    // The diagnostic dumps, switched on by a "debug" file in the program's folder.
    DiagnosticDumps diagnosticDumps() const;
};

} // namespace kvt::cli
