/*
 * Asks afresh on each call; the Context keeps no answer.
 */
#include "cli/Context.h"

namespace kvt::cli {

DiagnosticDumps Context::diagnosticDumps() const { return DiagnosticDumps::switchedOnIn(dataFolder); }

} // namespace kvt::cli
