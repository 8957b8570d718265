/*
 * Joins the panel link and the protocol over it to the main window's widgets. Commands go from the
 * window to the protocol or the link; what happens there comes back through the observer methods,
 * which set widgets or call the hooks. The constructor builds both objects, and open() then loads
 * the settings and opens the port. The third status panel is shared by the link's status and by
 * passing messages, which showLinkStatus takes care to keep.
 */
#include "app/MainFormLink.h"

#include "editors/FieldCaptions.h"
#include "image/PendingWrite.h"
#include "link/RecentLinkUrls.h"
#include "link/TextLineTrace.h"
#include "link/ui/SourceDevices.h"
#include "link/ui/TComPrtOpt.h"
#include "link/ui/TDialProgress.h"
#include "link/ui/TDialerParametersForm.h"
#include "link/ui/TModemForm.h"
#include "link/ui/TTestLinkForm.h"
#include "shell/ToPanelPreview.h"
#include "ui/MessageBoxes.h"
#include "ui/QtText.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <utility>

namespace kvt::app {

using ui::qs;

// The link comes first because the protocol is built on a reference to it. Destruction runs the
// other way, so the protocol never outlives its link.
MainFormLink::MainFormLink(ui::TDMod& dataModule, MainFormServices& services, OpenSite& site,
                           const ui::FormTextsWindow& texts, const std::string& dialerCaption, QWidget& window,
                           LinkWidgets widgets, LinkHooks hooks)
    : dataModule_(dataModule), services_(services), site_(site), texts_(texts), dialerCaption_(dialerCaption),
      window_(window), widgets_(std::move(widgets)), hooks_(std::move(hooks))
{
    link_ = std::make_unique<PanelLink>(services_.port, services_.settings, linkTexts());
    protocol_ = std::make_unique<PanelProtocol>(*link_, site_.panel, site_.details, services_.clock, protocolTexts());
    protocol_->setObserver(this);
    protocol_->setLinkObserver(this);
}

// Closed in the body, while all members still exist: the trace is destroyed before the link, which
// was given a plain pointer to it.
MainFormLink::~MainFormLink() { close(); }

// The enumerator's value is the index in the message list, so the order of MainMessage must match
// the order of that list's items.
std::string MainFormLink::text(MainMessage message) const
{
    return texts_.item(kMessageList, static_cast<size_t>(message));
}

LinkTexts MainFormLink::linkTexts() const
{
    LinkTexts t;
    t.none = text(MainMessage::NoLink);
    t.start = text(MainMessage::Start);
    t.stop = text(MainMessage::Stop);
    t.direct = text(MainMessage::Direct);
    t.dial = text(MainMessage::Dial);
    t.hangup = text(MainMessage::Hangup);
    t.noPhoneText = text(MainMessage::EnterPhoneNumber);
    t.noPhoneCaption = text(MainMessage::Whoops);
    t.modemError = text(MainMessage::ModemError);
    t.modemOk = text(MainMessage::ModemInitialised);
    return t;
}

ProtocolTexts MainFormLink::protocolTexts() const
{
    ProtocolTexts t;
    t.onLine = text(MainMessage::OnLine);
    t.connecting = text(MainMessage::Connecting);
    t.offLine = text(MainMessage::OffLine);
    t.disconnected = text(MainMessage::Disconnected);
    t.incompatibleText = text(MainMessage::PanelIncompatible);
    t.incompatibleCaption = text(MainMessage::IncorrectPanel);
    t.panelVersion = text(MainMessage::PanelVersion);
    t.connected = text(MainMessage::Connected);
    return t;
}

// The stored settings are loaded before the override is laid over them, and the trace is set
// before the port opens, so that it covers the line from the start.
void MainFormLink::open()
{
    link_->load();
    // A simulated panel started with the program stands in, whatever is stored, until a source is
    // chosen.
    if (!services_.extraSources.empty())
        link_->overridePort(LinkMode::Direct, services_.extraSources.front().devicePath);
    // With an error code, a folder that cannot be examined means no trace instead of an exception.
    std::error_code ec;
    if (std::filesystem::exists(dataModule_.dataFolder() / "trace", ec))
        startTrace();
    protocol_->setTimeZoneRules(services_.timeZoneRules());
    if (auto failure = link_->open())
        showStatusMessage(*failure);
    showLinkStatus(link_->status());
}

// The file is opened for appending, so earlier sessions' lines stay. Times are milliseconds since
// this start, not the time of day.
void MainFormLink::startTrace()
{
    traceFile_ =
        std::make_unique<std::ofstream>(dataModule_.dataFolder() / std::string(kLineTraceFileName), std::ios::app);
    trace_ = std::make_unique<TextLineTrace>(*traceFile_);
    traceClock_.start();
    link_->setTrace(trace_.get(), [this] { return std::chrono::milliseconds{traceClock_.elapsed()}; });
}

// The protocol ends first, while its link is still open.
void MainFormLink::close()
{
    protocol_->closeProgram();
    link_->close();
}

void MainFormLink::showStatusMessage(const std::string& text) { widgets_.statusPanels[2]->setText(qs(text)); }

void MainFormLink::dial()
{
    // A line dropped or a device lost leaves the port closed: the next dial opens it again.
    if (!link_->isOpen()) {
        if (auto failure = link_->open()) {
            showStatusMessage(*failure);
            return;
        }
    }
    if (link_->mode() != LinkMode::Modem) {
        protocol_->start();
        return;
    }
    // The dialog is registered before start(), so that progress reported during that call already
    // reaches it. It is shown only if the dial started, and the pointer is cleared because the
    // dialog is a local that ends here.
    ui::TDialProgress progress(
        dataModule_, dialerCaption_, [this] { link_->cancelDial(); }, &window_);
    dialProgress_ = &progress;
    if (protocol_->start() == PanelProtocol::StartResult::Started)
        progress.exec();
    dialProgress_ = nullptr;
}

// The field captions begin as the built-in ones and are passed through the data module for the
// current language. The two notes are items 0 and 1 of their list, and an empty item falls back to
// the built-in wording.
std::string MainFormLink::toPanelChanges(const ImageBytes* panelImage) const
{
    std::vector<FormTexts> captionTexts = FieldCaptions::builtInTexts();
    for (FormTexts& texts : captionTexts)
        dataModule_.restoreTexts(texts);
    const ToPanelPreviewTexts builtIn = builtInToPanelPreviewTexts();
    const auto translated = [this](size_t index, const std::string& fallback) {
        const std::string item = texts_.item(kToPanelList, index);
        return item.empty() ? fallback : item;
    };
    return toPanelPreview(site_.details, site_.panel, panelImage, FieldCaptions(std::move(captionTexts)),
                          {translated(0, builtIn.imageUnknown), translated(1, builtIn.nothingChanges)});
}

// A null image means that the panel's memory is unknown: the preview then says so, and no count of
// changes can be given.
bool MainFormLink::toPanel(std::optional<size_t>* changedFields)
{
    // The panel's memory is known when this connection has read it: the technician sees what goes
    // before it goes.
    const ImageBytes* panelImage =
        protocol_->referenceValid() && protocol_->image() != nullptr ? &protocol_->image()->reference() : nullptr;
    const UserMessage question{text(MainMessage::MakingSure), text(MainMessage::SendToPanelQuestion),
                               MessageIcon::Question};
    // A write cannot be taken back, so Enter is No.
    if (ui::MessageBoxes::show(&window_, question, {BoxButton::Yes, BoxButton::No}, toPanelChanges(panelImage),
                               BoxButton::No) != BoxButton::Yes) {
        // Clicking a checkable button has already changed its look, so a refusal puts the buttons
        // back to what the protocol is doing.
        speedButtonChanged(protocol_->indicators().pressedButton());
        return false;
    }
    if (!protocol_->toPanel())
        return false;
    // Set only once the write has started; after a refusal or a failed start the caller's value is
    // untouched. An empty optional means unknown, which differs from 0, no changes.
    if (changedFields != nullptr)
        *changedFields =
            panelImage != nullptr
                ? std::optional<size_t>(pendingWriteChanges(site_.details, site_.panel, *panelImage).size())
                : std::nullopt;
    return true;
}

void MainFormLink::synchClock()
{
    // Read again for each setting of the clock, so that a change of time zone since open() is
    // taken into account.
    protocol_->setTimeZoneRules(services_.timeZoneRules());
    protocol_->synchClock();
}

void MainFormLink::chooseSource(const std::vector<ExtraSource>& extraSources)
{
    ui::TComPrtOpt dialog(dataModule_, link_->settings().port, ui::TComPrtOpt::testPorts(), extraSources, &window_);
    dialog.setRecentAddresses(readRecentLinkUrls(services_.settings));
    dialog.setOverriddenDevice(link_->overriddenDevice());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog may still hold no selection; then nothing is applied.
    if (const auto selection = dialog.selection()) {
        if (auto failure = applySourceSelection(*link_, *selection))
            showStatusMessage(*failure);
    }
    // Refreshed even after a failure, since the attempt may have changed the link's state.
    showLinkStatus(link_->status());
    hooks_.commandsChanged(protocol_->commands());
}

void MainFormLink::changeModem()
{
    ui::TModemForm dialog(dataModule_, link_->settings().modem, &window_);
    if (dialog.exec() == QDialog::Accepted)
        link_->changeModemInfo(dialog.modemInfo());
}

void MainFormLink::changeDialler()
{
    ui::TDialerParametersForm dialog(dataModule_, link_->settings().dialer, &window_);
    if (dialog.exec() == QDialog::Accepted)
        link_->changeDialerSettings(dialog.settings());
}

// The options are taken from the link before it is closed. The commands are announced at the end
// because closing and reopening may change which of them are available.
void MainFormLink::testLink()
{
    LinkDoctorOptions options;
    options.port = link_->deviceName();
    options.modem = link_->mode() == LinkMode::Modem;
    if (options.modem && !site_.details.phone.empty())
        options.phone = site_.details.phone;
    options.site = true;
    link_->close();
    {
        // The inner block destroys the dialog, with whatever it holds, before the port is opened
        // again.
        ui::TTestLinkForm dialog(dataModule_, std::move(options), services_.settings, services_.clock, site_.panel,
                                 site_.details, &window_);
        dialog.exec();
    }
    if (auto failure = link_->open())
        showStatusMessage(*failure);
    showLinkStatus(link_->status());
    hooks_.commandsChanged(protocol_->commands());
}

// The first two panels are always set, even to empty text. The third is set only when there is
// text for it, so a message shown there survives: {"A", "", ""} clears the second panel and leaves
// the third as it was.
void MainFormLink::showLinkStatus(const LinkStatus& status)
{
    for (size_t i = 0; i < status.panels.size(); ++i)
        if (i < 2 || !status.panels[i].empty())
            widgets_.statusPanels[i]->setText(qs(status.panels[i]));
    widgets_.dial->setText(qs(status.dialCaption));
    widgets_.hangup->setText(qs(status.hangupCaption));
}

void MainFormLink::meterChanged(int percent) { widgets_.meter->setValue(percent); }

// All four buttons are set from one value, so at most one is down, and a value that matches none
// releases them all.
void MainFormLink::speedButtonChanged(SpeedButton pressed)
{
    widgets_.fromPanel->setChecked(pressed == SpeedButton::FromPanel);
    widgets_.toPanel->setChecked(pressed == SpeedButton::ToPanel);
    widgets_.synchClock->setChecked(pressed == SpeedButton::SynchClock);
    widgets_.obtain->setChecked(pressed == SpeedButton::Obtain);
}

void MainFormLink::commandsChanged(const ConnectionCommands& commands) { hooks_.commandsChanged(commands); }

// No text hides the label, and also empties it so that an old version cannot reappear.
void MainFormLink::panelVersionChanged(const std::optional<std::string>& text)
{
    widgets_.panelVersion->setVisible(text.has_value());
    widgets_.panelVersion->setText(qs(text.value_or("")));
}

// The panel's clock shows from its first reading until the connection ends.
void MainFormLink::panelClockRead(const PanelClock& clock)
{
    widgets_.clockText->setText(qs(formatPanelClock(clock)));
    widgets_.clockCaption->setVisible(true);
    widgets_.clockText->setVisible(true);
}

void MainFormLink::message(const LinkMessage& message)
{
    ui::MessageBoxes::inform(&window_, {message.caption, message.text, message.icon});
    // The focus is the objectName of a widget anywhere below the window. An empty name, or one
    // that no widget has, leaves the focus where it was.
    if (!message.focus.empty())
        if (auto* target = window_.findChild<QWidget*>(qs(message.focus)))
            target->setFocus();
}

void MainFormLink::readCompleted() { hooks_.transferCompleted(TransferKind::Read); }

void MainFormLink::writeCompleted() { hooks_.transferCompleted(TransferKind::Write); }

// Sending the security code counts as an Update transfer, whereas reads, writes and the clock have
// kinds named after them.
void MainFormLink::securityCodeSent() { hooks_.transferCompleted(TransferKind::Update); }

void MainFormLink::clockSet() { hooks_.transferCompleted(TransferKind::Clock); }

void MainFormLink::eventsRead(const EventBuffer& buffer)
{
    hooks_.eventsRead(buffer);
    hooks_.transferCompleted(TransferKind::Events);
}

void MainFormLink::protocolFault(const std::string& reason) { showStatusMessage(reason); }

// Hides the clock that panelClockRead showed, so that a stale time does not stand there without a
// connection.
void MainFormLink::connectionEnded()
{
    widgets_.meter->setValue(0);
    widgets_.clockCaption->setVisible(false);
    widgets_.clockText->setVisible(false);
}

void MainFormLink::statusChanged(const LinkStatus& status) { showLinkStatus(status); }

// Shown with the warning icon, whatever icon the message itself carries.
void MainFormLink::caution(const LinkMessage& message)
{
    ui::MessageBoxes::inform(&window_, {message.caption, message.text, MessageIcon::Warning});
}

// Both lights are set at each change. An unlit one gets an empty style sheet, which returns it to
// the desktop theme's colours.
void MainFormLink::lightsChanged(const LineLightState& state)
{
    for (const auto& [light, lit] :
         {std::pair{widgets_.receiveLight, state.receive}, std::pair{widgets_.transmitLight, state.transmit}}) {
        light->setProperty("lit", lit);
        // The dark text on green reads in the light and the dark desktop themes alike.
        light->setStyleSheet(lit ? QStringLiteral("QLabel { background-color: #2ecc40; color: black; }") : QString());
    }
}

// The status panel gets the progress in any case; the dialog gets it only while dial() has one
// registered.
void MainFormLink::dialProgress(const DialProgress& progress)
{
    showStatusMessage(describeDialProgress(progress));
    if (dialProgress_ != nullptr)
        dialProgress_->showProgress(progress);
}

} // namespace kvt::app
