// The site history: every completed transfer recorded, and the window that shows and restores them.
#include "app/TMainForm.h"

#include "history/HistoryRights.h"
#include "history/SiteHistory.h"
#include "history/ui/THistoryForm.h"

#include <QAction>
#include <QLabel>

#include <chrono>

namespace kvt::app {

// Turns a finished transfer into a history record made of the operator, the open site and the
// panel's identity, and opens the window from which a recorded site can be put back. The record is
// taken from the site as it stands, so it must be made after a read has filled the stores. A
// restored site goes through siteReplaced, the same way as a recent or imported one.
void TMainForm::recordTransfer(TransferKind kind, bool withConfiguration)
{
    if (!history_ || current_ == nullptr)
        return;
    CompletedTransfer transfer;
    // The time is cut to whole seconds: 10:15:42.9 is recorded as 10:15:42.
    transfer.time = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    transfer.operatorName = current_->name;
    transfer.kind = kind;
    transfer.siteName = site_.recordName();
    if (const auto& identity = protocol().identity()) {
        transfer.panelVersion = identity->version;
        transfer.panelChecks = identity->checks;
    }
    // Must follow the identity step, because the checks held with the configuration replace those
    // the panel identified itself with.
    if (withConfiguration)
        transfer.panelChecks = site_.details.blockChecks;
    // The transfer's result stands whatever happens here; the status line says why not.
    const HistoryOutcome outcome =
        history_->record(transfer, site_.details, withConfiguration ? &site_.panel : nullptr);
    for (const std::string& message : outcome.messages())
        statusPanels_[2]->setText(QString::fromStdString(message));
}

void TMainForm::HistoryClick()
{
    ui::THistoryForm window(dataModule_, *history_, *current_, {site_.details, site_.panel, site_.recordName()},
                            {[this] { return askToSaveFirst(); },
                             [this](const std::string& name) {
                                 // Both names are set before siteReplaced runs, so the restored
                                 // site counts as saved under that name.
                                 site_.name = name;
                                 site_.savedAs = name;
                                 siteReplaced(name + " " + messageText(MainMessage::Loaded), true);
                             }},
                            this);
    window.exec();
}

bool TMainForm::historyAllowed() const { return current_ != nullptr && historyRights().isMetBy(*current_); }

} // namespace kvt::app
