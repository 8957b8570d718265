#include "cli/Context.h"

namespace kvt::cli {

DiagnosticDumps Context::diagnosticDumps() const
{
    DiagnosticDumps dumps;
    std::error_code ec;
    if (!programFolder.empty() && std::filesystem::exists(programFolder / "debug", ec))
        dumps.folder = programFolder;
    return dumps;
}

} // namespace kvt::cli
