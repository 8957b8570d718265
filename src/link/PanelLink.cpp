#include "link/PanelLink.h"

#include "link/LinkUrl.h"
#include "link/PlainLinkWarning.h"
#include "link/RecentLinkUrls.h"
#include "util/Placeholder.h"

namespace kvt {

PanelLink::PanelLink(SerialPort& port, SettingsStore& store, LinkTexts texts)
    : port_(port), store_(store), texts_(std::move(texts)),
      modem_([this](std::span<const uint8_t> bytes) { writeToPort(bytes, {}); })
{
    status_.dialCaption = texts_.dial;
    status_.hangupCaption = texts_.hangup;
    port_.setReceiveHandler([this](std::span<const uint8_t> bytes) { onReceived(bytes); });
    port_.setLostHandler([this] { onDeviceLost(); });

    ModemDialogue::Listener listener;
    listener.initialised = [this](bool ok) {
        setStatusText(StatusPanel::State, ok ? texts_.modemOk : texts_.modemError);
    };
    listener.dialProgress = [this](const DialProgress& p) {
        if (observer_)
            observer_->dialProgress(p);
    };
    listener.hungUp = [this](ModemDialogue::HangupOutcome outcome) { onHungUp(outcome); };
    modem_.setListener(std::move(listener));
}

PanelLink::~PanelLink()
{
    observer_ = nullptr; // it may be gone already
    close();
    port_.setReceiveHandler({});
    port_.setLostHandler({});
    if (networkPort_ != nullptr) {
        networkPort_->setReceiveHandler({});
        networkPort_->setLostHandler({});
    }
}

void PanelLink::setNetworkPort(SerialPort* port)
{
    close();
    if (networkPort_ != nullptr) {
        networkPort_->setReceiveHandler({});
        networkPort_->setLostHandler({});
    }
    networkPort_ = port;
    active_ = &port_;
    if (networkPort_ != nullptr) {
        networkPort_->setReceiveHandler([this](std::span<const uint8_t> bytes) { onReceived(bytes); });
        networkPort_->setLostHandler([this] { onDeviceLost(); });
    }
}

void PanelLink::setTrace(LineTrace* trace, TraceClock clock)
{
    trace_ = trace;
    traceClock_ = std::move(clock);
}

void PanelLink::load()
{
    settings_ = loadLinkSettings(store_);
    modem_.setDialerSettings(settings_.dialer);
    modem_.setModemInfo(settings_.modem);
}

void PanelLink::overridePort(LinkMode mode, std::string device)
{
    overrideMode_ = mode;
    device_ = std::move(device);
}

std::string PanelLink::deviceName() const
{
    if (!device_.empty())
        return device_;
    const PortSettings& p = settings_.port;
    if (!p.networkUrl.empty())
        return p.networkUrl;
    return p.devicePath.empty() ? comPortName(p.portNumber) : p.devicePath;
}

// "COM2 N 8 1 300"; a network link by its URL, with the line settings only where the converter
// takes them (RFC 2217).
std::string PanelLink::portStatusText(const std::string& device, int32_t baud) const
{
    const std::string lineSettings = " N 8 1 " + std::to_string(baud);
    const LinkUrlParse url = parseLinkUrl(device);
    if (url.url)
        return formatLinkUrl(*url.url) + (url.url->protocol == NetworkProtocol::Rfc2217 ? lineSettings : "");
    return shownPortName() + lineSettings;
}

std::string PanelLink::shownPortName() const
{
    const LinkUrlParse url = parseLinkUrl(deviceName());
    if (url.url)
        return formatLinkUrl(*url.url);
    return device_.empty() ? settings_.port.portName : device_;
}

std::optional<std::string> PanelLink::open()
{
    modem_.setModemInfo(settings_.modem);
    close();

    const LinkMode linkMode = mode();
    if (linkMode == LinkMode::None) {
        status_.panel(StatusPanel::Port) = texts_.none;
        status_.panel(StatusPanel::Mode).clear();
        statusChanged();
        return std::nullopt;
    }
    if (linkMode == LinkMode::Modem) {
        setCaptions(texts_.dial, texts_.hangup);
        status_.panel(StatusPanel::Mode).clear();
    } else {
        setCaptions(texts_.start, texts_.stop);
        status_.panel(StatusPanel::Mode) = texts_.direct;
    }

    const int32_t baud = linkBaud(linkMode);
    const std::string device = deviceName();
    const bool network = looksLikeLinkUrl(device);
    // Told only where someone hears it: the store keeps it as told.
    if (const LinkUrlParse url = parseLinkUrl(device); observer_ && url.url && mustTellPlainLink(*url.url, store_))
        observer_->caution({texts_.linkErrorCaption,
                            fillPlaceholder(texts_.plainLinkText, linkAddress(*url.url)),
                            MessageIcon::Warning,
                            {}});
    active_ = network && networkPort_ != nullptr ? networkPort_ : &port_;
    if (auto error = active_->open(device, baud)) {
        status_.panel(StatusPanel::Port).clear();
        statusChanged();
        // A network port's reason names the address already.
        return network ? "Cannot open " + *error : "Cannot open " + device + ": " + *error;
    }
    status_.portOpen = true;
    if (linkMode == LinkMode::Modem) {
        modem_.start();
        modem_.initialise();
    }
    status_.panel(StatusPanel::Port) = portStatusText(device, baud);
    status_.timerTriggers = true;
    status_.lineLights = true;
    statusChanged();
    return std::nullopt;
}

void PanelLink::close()
{
    if (!status_.portOpen)
        return;
    modem_.stop();
    status_.timerTriggers = false;
    status_.lineLights = false;
    active_->close();
    status_.portOpen = false;
    statusChanged();
    if (lights_.putOut())
        lightsChanged();
}

std::optional<std::string> PanelLink::changeSource(const SourceChoice& choice)
{
    close();
    PortSettings& p = settings_.port;
    const PortSettings lineDefaults;
    p.mode = choice.mode;
    p.baudRate = choice.baudRate;
    p.networkUrl = choice.mode == LinkMode::None ? std::string() : choice.networkUrl;
    // A network link keeps the serial port's values beside its URL.
    if (p.networkUrl.empty()) {
        p.portNumber = choice.portNumber;
        p.portName = comPortName(choice.portNumber);
        p.devicePath = choice.mode == LinkMode::None ? std::string() : choice.devicePath;
    }
    device_.clear();
    // The port is always used with no parity, 8 data bits and 1 stop bit.
    p.parity = lineDefaults.parity;
    p.dataBits = lineDefaults.dataBits;
    p.stopBits = lineDefaults.stopBits;
    writePortKey(store_, p);
    if (!p.networkUrl.empty())
        rememberLinkUrl(store_, p.networkUrl);
    return open();
}

void PanelLink::changeModemInfo(const ModemInfo& info)
{
    settings_.modem = info;
    writeModemKey(store_, info);
    modem_.setModemInfo(info);
    modem_.initialise();
}

void PanelLink::changeDialerSettings(const DialerSettings& settings)
{
    settings_.dialer = settings;
    writeDialerKey(store_, settings);
    modem_.setDialerSettings(settings);
}

PanelLink::DialStart PanelLink::dial(std::string_view phoneNumber)
{
    if (phoneNumber.empty()) {
        if (observer_)
            observer_->message({texts_.noPhoneCaption, texts_.noPhoneText, MessageIcon::Information, "PhNumb"});
        return DialStart::NoPhoneNumber;
    }
    if (mode() != LinkMode::Modem || !isOpen())
        return DialStart::NotReady;
    return modem_.dial(phoneNumber) ? DialStart::Started : DialStart::NotReady;
}

void PanelLink::cancelDial() { modem_.cancelDial(); }

void PanelLink::hangUp()
{
    if (mode() == LinkMode::Modem && !isOpen()) {
        if (observer_)
            observer_->hungUp(ModemDialogue::HangupOutcome::LineDropped);
        return;
    }
    modem_.hangUp();
}

void PanelLink::onHungUp(ModemDialogue::HangupOutcome outcome)
{
    if (outcome == ModemDialogue::HangupOutcome::LineDropped)
        dropLine();
    if (observer_)
        observer_->hungUp(outcome);
}

// A modem that did not take the hang-up may still hold the call: dropping DTR makes it let go
// where it honours DTR, and closing the port makes sure of it where the adapter does that.
void PanelLink::dropLine()
{
    if (!isOpen())
        return;
    active_->setDataTerminalReady(false);
    close();
    setStatusText(StatusPanel::State, texts_.lineDropped);
}

// The device went away under the link and the port has closed itself. Whoever waits for the line
// hears it now instead of at a time-out: a dial through its outcome, anything else through the
// message and deviceLost (which ends a connection).
void PanelLink::onDeviceLost()
{
    if (!status_.portOpen)
        return;
    const bool dialling = modem_.dialInProgress();
    status_.portOpen = false;
    status_.timerTriggers = false;
    status_.lineLights = false;
    active_->close();
    if (lights_.putOut())
        lightsChanged();
    const std::string why = active_->lostReason().value_or(texts_.deviceLost);
    status_.panel(StatusPanel::State) = why;
    statusChanged();
    if (observer_ && !dialling)
        observer_->message({texts_.linkErrorCaption, why, MessageIcon::Stop, {}});
    if (observer_)
        observer_->deviceLost();
    modem_.deviceLost();
}

bool PanelLink::restartTicksOverNetwork()
{
    if (!tickRestart_ || networkPort_ == nullptr || active_ != networkPort_ || !isOpen())
        return false;
    return tickRestart_();
}

void PanelLink::tick()
{
    modem_.tick();
    if (lights_.tick())
        lightsChanged();
}

void PanelLink::lightsChanged()
{
    if (observer_)
        observer_->lightsChanged(lights_.state());
}

void PanelLink::send(std::span<const uint8_t> frame, std::span<const ByteRange> secret)
{
    if (!active_->isOpen())
        return;
    writeToPort(frame, secret);
    modem_.lineWritten(frame.size());
}

void PanelLink::traceReceived(std::span<const uint8_t> bytes, std::span<const ByteRange> secret)
{
    trace(TraceDirection::Received, bytes, secret);
}

void PanelLink::setStatusText(StatusPanel panel, std::string text)
{
    status_.panel(panel) = std::move(text);
    statusChanged();
}

// The modem's answers are the link's own; everything else, and everything once a call is up,
// belongs to the protocol, which traces it when it knows what is secret.
void PanelLink::onReceived(std::span<const uint8_t> bytes)
{
    if (lights_.received())
        lightsChanged();
    // What the modem sends in answer is traced after the answer that caused it.
    holdSentTrace_ = true;
    const size_t forModem = modem_.receive(bytes);
    holdSentTrace_ = false;
    if (forModem > 0)
        trace(TraceDirection::Received, bytes.first(forModem), {});
    for (const auto& held : heldSentTrace_)
        trace(TraceDirection::Sent, held, {});
    heldSentTrace_.clear();

    // A modem that was let go of while answering has nothing more for the protocol.
    const auto rest = bytes.subspan(forModem);
    if (!rest.empty() && dataHandler_ && isOpen())
        dataHandler_(rest, active_->carrierDetect());
}

void PanelLink::writeToPort(std::span<const uint8_t> bytes, std::span<const ByteRange> secret)
{
    if (!active_->isOpen())
        return;
    active_->write(bytes);
    if (lights_.sent())
        lightsChanged();
    if (holdSentTrace_ && trace_ != nullptr && secret.empty())
        heldSentTrace_.emplace_back(bytes.begin(), bytes.end());
    else
        trace(TraceDirection::Sent, bytes, secret);
}

void PanelLink::trace(TraceDirection direction, std::span<const uint8_t> bytes, std::span<const ByteRange> secret)
{
    if (trace_ == nullptr)
        return;
    trace_->writeMasked(direction, bytes, secret, traceClock_ ? traceClock_() : std::chrono::milliseconds{0});
}

void PanelLink::setCaptions(const std::string& dial, const std::string& hangup)
{
    status_.dialCaption = dial;
    status_.hangupCaption = hangup;
}

void PanelLink::statusChanged()
{
    if (observer_)
        observer_->statusChanged(status_);
}

} // namespace kvt
