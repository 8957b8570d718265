#pragma once
// The link to the panel below the protocol: the link settings, opening and closing the serial
// port (or the network port, for a link URL) with them, the modem on a modem link, and the one path by which frames go out. What it
// shows (status texts, button captions, whether the protocol's timers exist) is kept in a
// LinkStatus and announced to the observer, so the main window and the command line only show it.

#include "link/LineLights.h"
#include "link/LineTrace.h"
#include "link/LinkObserver.h"
#include "link/LinkSettings.h"
#include "link/LinkStatus.h"
#include "link/LinkTexts.h"
#include "link/ModemDialogue.h"
#include "link/SerialPort.h"
#include "link/SourceList.h"
#include "util/SettingsStore.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class PanelLink {
public:
    // Bytes that belong to the protocol, with the carrier-detect state at their arrival.
    using DataHandler = std::function<void(std::span<const uint8_t> bytes, bool carrier)>;
    using TraceClock = std::function<std::chrono::milliseconds()>;

    enum class DialStart {
        Started,
        NoPhoneNumber, // the message was shown; nothing else happened
        NotReady,      // no open modem link, or a dial is already running
    };

    // The port and the store must outlive the link.
    PanelLink(SerialPort& port, SettingsStore& store, LinkTexts texts = {});
    ~PanelLink();
    PanelLink(const PanelLink&) = delete;
    PanelLink& operator=(const PanelLink&) = delete;

    // The port that opens link URLs (tcp://, rfc2217://, ...); without one a URL is opened on the
    // serial port, which will not find it. It must outlive the link.
    void setNetworkPort(SerialPort* port);
    void setObserver(LinkObserver* observer) { observer_ = observer; }
    // Whoever drives the ticks may hand over a way to start them afresh from this moment, which
    // says whether it did (a stopped tick does not start); over a network the protocol times its
    // next request from a reply's arrival with it.
    void setTickRestart(std::function<bool()> restart) { tickRestart_ = std::move(restart); }
    // On an open network link: starts the ticks afresh now and says whether they were.
    bool restartTicksOverNetwork();
    void setDataHandler(DataHandler handler) { dataHandler_ = std::move(handler); }
    // Trace every byte on the line; null switches the trace off.
    void setTrace(LineTrace* trace, TraceClock clock);
    // For this run only (the command line, a simulated panel): the link mode on the device (a path,
    // "COMn" or a link URL) instead of the stored choice, which stays as it is, in the store and in
    // settings(). Call after load(); a source chosen with changeSource() ends it.
    void overridePort(LinkMode mode, std::string device);
    // The device of this run's override; empty when the stored choice is used.
    const std::string& overriddenDevice() const { return device_; }

    // Reads the Port, Dialer and Modem keys and hands the dialler and modem settings on.
    void load();
    const LinkSettings& settings() const { return settings_; }
    // The link mode in use: this run's override, else the stored one.
    LinkMode mode() const { return device_.empty() ? settings_.port.mode : overrideMode_; }

    // Opening the link: closes it if open, sets the captions and status for the link mode, opens
    // the port at 300 (modem) or 9600 (direct) baud, 8N1, initialises a modem and creates the
    // protocol's timers. Returns the reason when the port cannot be opened; the link stays closed.
    std::optional<std::string> open();
    void close();
    bool isOpen() const { return status_.portOpen; }

    // The Source dialog confirmed: stores the choice under the Port key and opens the link again.
    std::optional<std::string> changeSource(const SourceChoice& choice);
    // The Modem dialog's Done: stores the record, hands it to the modem and initialises it.
    void changeModemInfo(const ModemInfo& info);
    // The Dialler dialog's Done: stores the settings and hands them to the dialler.
    void changeDialerSettings(const DialerSettings& settings);

    // Dial and Hangup are offered (subject to the operator's right) only when a link mode is set.
    bool connectionCommandsAvailable() const { return mode() != LinkMode::None; }

    // Dialling on a modem link. The protocol disarms its timers before; the outcome arrives as
    // dial progress. An empty number only shows the "Whoops!!" message.
    DialStart dial(std::string_view phoneNumber);
    void cancelDial();
    // Hangs the modem up: a dial in progress is cancelled instead, and a modem that does not
    // confirm the hang-up loses the line (DTR dropped, port closed; hungUp says LineDropped, the
    // status says so). With the port already closed there is no call left: LineDropped at once.
    void hangUp();

    // One tick of 55 ms.
    void tick();

    // Frames go out here and nowhere else. Secret bytes are masked in the trace.
    void send(std::span<const uint8_t> frame, std::span<const ByteRange> secret = {});
    // The protocol traces what it received once it knows which bytes were secret.
    void traceReceived(std::span<const uint8_t> bytes, std::span<const ByteRange> secret = {});

    void setStatusText(StatusPanel panel, std::string text);
    const LinkStatus& status() const { return status_; }
    const ModemDialogue& modem() const { return modem_; }
    const LineLights& lights() const { return lights_; }
    // The device the link opens: this run's override, else the stored URL, path or "COMn".
    std::string deviceName() const;
    // The port as a technician names it: "COM2", the device of this run, or the link URL.
    std::string shownPortName() const;

private:
    void onReceived(std::span<const uint8_t> bytes);
    void onHungUp(ModemDialogue::HangupOutcome outcome);
    void onDeviceLost();
    void dropLine();
    void writeToPort(std::span<const uint8_t> bytes, std::span<const ByteRange> secret);
    void trace(TraceDirection direction, std::span<const uint8_t> bytes, std::span<const ByteRange> secret);
    void setCaptions(const std::string& dial, const std::string& hangup);
    void statusChanged();
    void lightsChanged();
    std::string portStatusText(const std::string& device, int32_t baud) const;

    SerialPort& port_;
    SerialPort* networkPort_ = nullptr;
    SerialPort* active_ = &port_; // the one opened last
    std::function<bool()> tickRestart_;
    SettingsStore& store_;
    LinkTexts texts_;
    LinkSettings settings_;
    LinkStatus status_;
    ModemDialogue modem_;
    LineLights lights_;
    LinkObserver* observer_ = nullptr;
    DataHandler dataHandler_;
    LineTrace* trace_ = nullptr;
    TraceClock traceClock_;
    std::string device_;
    LinkMode overrideMode_ = LinkMode::None;
    bool holdSentTrace_ = false;
    std::vector<std::vector<uint8_t>> heldSentTrace_;
};

} // namespace kvt
