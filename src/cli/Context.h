#pragma once
#include "database/SiteFile.h"
#include "logins/DefaultLogin.h"

#include <filesystem>
#include <ostream>

namespace kvt::cli {

// What every command gets: where to print, and the program's folder (whose marker files
// switch on diagnostics, as they do for the desktop program).
struct Context {
    std::ostream& out;
    std::ostream& err;
    std::filesystem::path programFolder;
    // The login a new or rebuilt login table starts with (a setting of this computer).
    DefaultLogin defaultLogin;

    // The diagnostic dumps, switched on by a "debug" file in the program's folder.
    DiagnosticDumps diagnosticDumps() const;
};

} // namespace kvt::cli
