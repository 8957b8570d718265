// The window's side of the link: the commands that need the site, and what a completed transfer
// changes in the rest of the window.
#include "app/TMainForm.h"

#include "events/ui/TEvForm.h"
#include "history/ConfigurationSnapshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace kvt::app {

// Connects the window to the link: it hands over the widgets and hooks, starts transfers from the
// buttons and takes in their results. A read or write is prepared before it starts, with a
// snapshot or an emptied counter, and transferCompleted turns that into the number of changed
// fields in the summary. The status bar and buttons must already exist when createLink runs, as
// their pointers are passed on.
void TMainForm::createLink()
{
    LinkWidgets widgets{Meter,
                        DownBtn,
                        UpBtn,
                        ClkBtn,
                        EventBtn,
                        Message,
                        PClock,
                        PanClock,
                        DialBtn,
                        HangBtn,
                        RXDLight,
                        TXDLight,
                        {statusPanels_[0], statusPanels_[1], statusPanels_[2]}};
    LinkHooks hooks{[this](const ConnectionCommands& commands) { applyCommands(commands); },
                    [this](const EventBuffer& buffer) { eventsRead(buffer); },
                    [this](TransferKind kind) { transferCompleted(kind); }};
    link_ = std::make_unique<MainFormLink>(dataModule_, services_, site_, texts_, dialerCaption_, *this, widgets,
                                           std::move(hooks));
    // A stopped tick (the window tests drive it themselves) stays stopped.
    link_->panelLink().setTickRestart([this] { return ticks_.restart(); });
}

void TMainForm::DialBtnClick()
{
    siteDetailsEdited();
    link_->dial();
}

void TMainForm::DownBtnClick()
{
    // Both stores are copied now because the read overwrites them; transferCompleted compares the
    // copy with what arrived.
    beforeRead_.emplace(site_.details, site_.panel);
    link_->fromPanel();
}

void TMainForm::UpBtnClick()
{
    // Text typed into the site fields reaches site_ only through this call, so it has to come
    // before anything is sent.
    siteDetailsEdited();
    if (!mayWriteReservedSite()) {
        // The click has already toggled this checkable button, so a refused write has to put the
        // button display back to the link's own state.
        link_->showPressedButton();
        return;
    }
    // Emptied so that the count of an earlier write cannot appear in this one's summary. The link
    // gets a pointer to the member, which is still there when the transfer ends after this method
    // has returned.
    writeChanges_.reset();
    link_->toPanel(&writeChanges_);
}

void TMainForm::UpdateBtnClick()
{
    siteDetailsEdited();
    link_->update();
}

void TMainForm::eventsRead(const EventBuffer& buffer)
{
    eventBuffer_ = buffer;
    // These events came from the panel, so the name of an earlier imported file no longer applies
    // to them when they are exported.
    lastEventFile_.reset();
    eventLocation_ = site_.details.location;
    if (eventViewer_ != nullptr)
        eventViewer_->Decode();
}

void TMainForm::transferCompleted(TransferKind kind)
{
    // After a read or a write the stores hold what the panel holds.
    if (kind == TransferKind::Read || kind == TransferKind::Write)
        showSiteDetails();
    recordTransfer(kind, keepsConfiguration(kind));

    // Stays empty for transfers other than a read or a write, which have no fields to count. A
    // read that altered three fields gives 3; one that altered none gives 0, which is different
    // from empty.
    std::optional<size_t> changed;
    if (kind == TransferKind::Read && beforeRead_)
        changed = configurationChanges(beforeRead_->first, beforeRead_->second, site_.details, site_.panel).size();
    if (kind == TransferKind::Write)
        changed = writeChanges_;
    if (kind == TransferKind::Read)
        beforeRead_.reset();
    DoneLab->setText(QString::fromStdString(transferSummary(kind, changed, summaryTexts())));
}

TransferSummaryTexts TMainForm::summaryTexts() const
{
    // The texts are matched by position, so their order must follow the fields of
    // TransferSummaryTexts.
    return {noteText(MainNote::ReadFromPanel),    noteText(MainNote::WrittenToPanel),
            noteText(MainNote::SecurityCodeSent), noteText(MainNote::PanelClockSet),
            noteText(MainNote::EventsObtained),   noteText(MainNote::NoFieldChanged),
            noteText(MainNote::OneFieldChanged),  noteText(MainNote::FieldsChanged)};
}

} // namespace kvt::app
