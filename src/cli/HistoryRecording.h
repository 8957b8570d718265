#pragma once
// kvt16's panel commands record what they completed in the site history, as the desktop program
// does: the --login name as operator, the site file's name without folder and extension as site.
// A history that cannot be written changes neither the command's files nor its exit status: it
// adds one line "kvt16: history not kept: <reason>" on the error stream.

#include "cli/Arguments.h"
#include "cli/Context.h"
#include "cli/PanelConnection.h"
#include "history/TransferKind.h"

namespace kvt::cli {

// `site` is the site after the transfer; its configuration is kept for read, write and update.
void recordPanelTransfer(Context& context, const Arguments& args, TransferKind kind, const LoadedSite& site,
                         const PanelSessionResult& result);

} // namespace kvt::cli
