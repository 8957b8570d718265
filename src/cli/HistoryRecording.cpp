/*
 * Turns a finished panel session into one history record: the facts come from the arguments, the
 * site and the session result, and any messages from the recording go to the error stream.
 */
#include "cli/HistoryRecording.h"

#include "cli/HistoryText.h"
#include "cli/LoginCheck.h"
#include "history/SiteHistory.h"
#include "shell/OpenSite.h"

#include <filesystem>

namespace kvt::cli {

void recordPanelTransfer(Context& context, const Arguments& args, TransferKind kind, const LoadedSite& site,
                         const PanelSessionResult& result)
{
    CompletedTransfer transfer;
    transfer.time = historyNow();
    transfer.operatorName = args.option(kLoginOption).value_or("");
    transfer.kind = kind;
    transfer.siteName = siteNameFromSiteFile(args.required("--site"));
    if (result.identity) {
        transfer.panelVersion = result.identity->version;
        transfer.panelChecks = result.identity->checks;
    }
    // Check values the panel reported last replace those of its identity, so after a write the
    // record holds the new ones.
    if (result.panelChecks)
        transfer.panelChecks = *result.panelChecks;
    const PanelDefinition* configuration = keepsConfiguration(kind) ? &site.panel : nullptr;
    const HistoryOutcome outcome = recordCompletedTransfer(context.dataFolder, transfer, site.details, configuration);
    for (const std::string& text : outcome.messages())
        context.err << "kvt16: " << text << "\n";
}

} // namespace kvt::cli
