// The link to the panel: opening it, the connection commands, and what the window shows of the
// protocol's state.
#include "app/TMainForm.h"

#include "events/ui/TEvForm.h"
#include "editors/FieldCaptions.h"
#include "link/TextLineTrace.h"
#include "link/ui/SourceDevices.h"
#include "link/ui/TDialProgress.h"
#include "logins/OperatorRights.h"
#include "shell/ToPanelPreview.h"
#include "ui/MessageBoxes.h"

#include "ui/QtText.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace kvt::app {

using ui::qs;
LinkTexts TMainForm::linkTexts() const
{
    LinkTexts t;
    t.none = mlist(15);
    t.start = mlist(16);
    t.stop = mlist(17);
    t.direct = mlist(18);
    t.dial = mlist(19);
    t.hangup = mlist(20);
    t.noPhoneText = mlist(22);
    t.noPhoneCaption = mlist(23);
    t.modemError = mlist(27);
    t.modemOk = mlist(28);
    return t;
}

ProtocolTexts TMainForm::protocolTexts() const
{
    ProtocolTexts t;
    t.onLine = mlist(21);
    t.connecting = mlist(24);
    t.offLine = mlist(25);
    t.disconnected = mlist(26);
    t.incompatibleText = mlist(31);
    t.incompatibleCaption = mlist(32);
    t.panelVersion = mlist(33);
    t.connected = mlist(34);
    return t;
}

void TMainForm::createLink()
{
    link_ = std::make_unique<PanelLink>(services_.port, services_.settings, linkTexts());
    protocol_ = std::make_unique<PanelProtocol>(*link_, site_.panel, site_.details, services_.clock, protocolTexts());
    protocol_->setObserver(this);
    protocol_->setLinkObserver(this);
}

void TMainForm::openLink()
{
    link_->load();
    // A simulated panel started with the program stands in, whatever is stored, until a source is
    // chosen.
    if (!services_.extraSources.empty())
        link_->overridePort(LinkMode::Direct, services_.extraSources.front().devicePath);
    std::error_code ec;
    const std::filesystem::path folder = dataModule_.dataFolder();
    if (std::filesystem::exists(folder / "trace", ec)) {
        traceFile_ = std::make_unique<std::ofstream>(folder / std::string(kLineTraceFileName), std::ios::app);
        trace_ = std::make_unique<TextLineTrace>(*traceFile_);
        traceClock_.start();
        link_->setTrace(trace_.get(), [this] { return std::chrono::milliseconds{traceClock_.elapsed()}; });
    }
    protocol_->setTimeZoneRules(services_.timeZoneRules());
    if (auto failure = link_->open())
        statusPanels_[2]->setText(qs(*failure));
    showLinkStatus(link_->status());
    tickTimer_->start();
}

void TMainForm::DialBtnClick()
{
    siteDetailsEdited();
    // A line dropped or a device lost leaves the port closed: the next dial opens it again.
    if (!link_->isOpen()) {
        if (auto failure = link_->open()) {
            statusPanels_[2]->setText(qs(*failure));
            return;
        }
    }
    if (link_->mode() != LinkMode::Modem) {
        protocol_->start();
        return;
    }
    ui::TDialProgress progress(
        dataModule_, [this] { link_->cancelDial(); }, this);
    dialProgress_ = &progress;
    if (protocol_->start() == PanelProtocol::StartResult::Started)
        progress.exec();
    dialProgress_ = nullptr;
}

void TMainForm::HangBtnClick() { protocol_->hangup(); }

void TMainForm::DownBtnClick() { protocol_->fromPanel(); }

std::string TMainForm::toPanelChanges() const
{
    std::vector<FormTexts> captionTexts = FieldCaptions::builtInTexts();
    for (FormTexts& texts : captionTexts)
        dataModule_.restoreTexts(texts);
    const ToPanelPreviewTexts builtIn = builtInToPanelPreviewTexts();
    const auto text = [this](size_t index, const std::string& fallback) {
        const std::string translated = texts_.item(kToPanelList, index);
        return translated.empty() ? fallback : translated;
    };
    const bool imageKnown = protocol_->referenceValid() && protocol_->image() != nullptr;
    return toPanelPreview(site_.details, site_.panel, imageKnown ? &protocol_->image()->reference() : nullptr,
                          FieldCaptions(std::move(captionTexts)),
                          {text(0, builtIn.imageUnknown), text(1, builtIn.nothingChanges)});
}

void TMainForm::UpBtnClick()
{
    siteDetailsEdited();
    // The technician sees what goes before it goes; a write cannot be taken back, so Enter is No.
    const UserMessage question{mlist(30), mlist(29), MessageIcon::Question};
    if (ui::MessageBoxes::show(this, question, {BoxButton::Yes, BoxButton::No}, toPanelChanges(), BoxButton::No) ==
        BoxButton::Yes)
        protocol_->toPanel();
    else
        speedButtonChanged(protocol_->indicators().pressedButton());
}

void TMainForm::ClkBtnClick()
{
    protocol_->setTimeZoneRules(services_.timeZoneRules());
    protocol_->synchClock();
}

void TMainForm::EventBtnClick() { protocol_->obtainEvents(); }

void TMainForm::UpdateBtnClick()
{
    siteDetailsEdited();
    protocol_->update();
}

void TMainForm::showLinkStatus(const LinkStatus& status)
{
    for (size_t i = 0; i < status.panels.size(); ++i)
        if (i < 2 || !status.panels[i].empty())
            statusPanels_[i]->setText(qs(status.panels[i]));
    DialBtn->setText(qs(status.dialCaption));
    HangBtn->setText(qs(status.hangupCaption));
}

void TMainForm::showMessage(const LinkMessage& message)
{
    ui::MessageBoxes::inform(this, {message.caption, message.text, message.icon});
    if (!message.focus.empty())
        if (auto* target = findChild<QWidget*>(qs(message.focus)))
            target->setFocus();
}

void TMainForm::meterChanged(int percent) { Meter->setValue(percent); }

void TMainForm::speedButtonChanged(SpeedButton pressed)
{
    DownBtn->setChecked(pressed == SpeedButton::FromPanel);
    UpBtn->setChecked(pressed == SpeedButton::ToPanel);
    ClkBtn->setChecked(pressed == SpeedButton::SynchClock);
    EventBtn->setChecked(pressed == SpeedButton::Obtain);
}

void TMainForm::commandsChanged(const ConnectionCommands& commands) { applyConnectionCommands(commands); }

void TMainForm::panelVersionChanged(const std::optional<std::string>& text)
{
    Message->setVisible(text.has_value());
    Message->setText(qs(text.value_or("")));
}

// The panel's clock shows from its first reading until the connection ends.
void TMainForm::panelClockRead(const PanelClock& clock)
{
    PanClock->setText(qs(formatPanelClock(clock)));
    PClock->setVisible(true);
    PanClock->setVisible(true);
}

void TMainForm::message(const LinkMessage& message) { showMessage(message); }

void TMainForm::readCompleted()
{
    // The stores now hold what the panel holds.
    showSiteDetails();
    recordTransfer(TransferKind::Read, true);
}

void TMainForm::writeCompleted()
{
    showSiteDetails();
    recordTransfer(TransferKind::Write, true);
}

void TMainForm::securityCodeSent() { recordTransfer(TransferKind::Update, true); }

void TMainForm::clockSet() { recordTransfer(TransferKind::Clock, false); }

void TMainForm::eventsRead(const EventBuffer& buffer)
{
    eventBuffer_ = buffer;
    lastEventFile_.reset();
    eventLocation_ = site_.details.location;
    if (eventViewer_ != nullptr)
        eventViewer_->Decode();
    recordTransfer(TransferKind::Events, false);
}

void TMainForm::protocolFault(const std::string& reason) { statusPanels_[2]->setText(qs(reason)); }

void TMainForm::connectionEnded()
{
    Meter->setValue(0);
    PClock->setVisible(false);
    PanClock->setVisible(false);
}

void TMainForm::statusChanged(const LinkStatus& status) { showLinkStatus(status); }

void TMainForm::dialProgress(const DialProgress& progress)
{
    statusPanels_[2]->setText(qs(describeDialProgress(progress)));
    if (dialProgress_ != nullptr)
        dialProgress_->showProgress(progress);
}

} // namespace kvt::app
