// The window's side of the link: the commands that need the site, and what a completed transfer
// changes in the rest of the window.
#include "app/TMainForm.h"

#include "events/ui/TEvForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace kvt::app {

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
                        {statusPanels_[0], statusPanels_[1], statusPanels_[2]}};
    LinkHooks hooks{[this](const ConnectionCommands& commands) { applyCommands(commands); },
                    [this](const EventBuffer& buffer) { eventsRead(buffer); },
                    [this](TransferKind kind) { transferCompleted(kind); }};
    link_ = std::make_unique<MainFormLink>(dataModule_, services_, site_, texts_, *this, widgets, std::move(hooks));
}

void TMainForm::DialBtnClick()
{
    siteDetailsEdited();
    link_->dial();
}

void TMainForm::UpBtnClick()
{
    siteDetailsEdited();
    link_->toPanel();
}

void TMainForm::UpdateBtnClick()
{
    siteDetailsEdited();
    link_->update();
}

void TMainForm::eventsRead(const EventBuffer& buffer)
{
    eventBuffer_ = buffer;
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
}

} // namespace kvt::app
