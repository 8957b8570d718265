#pragma once
// The main window's link half: the connection to the panel (serial port or modem, with the line
// trace), the protocol over it, the dial-progress dialog, the link settings dialogs, and what the
// window shows of them (meter, pressed speed button, panel version and clock, status panels, the
// Dial and Hangup captions). The window is told only what concerns the rest of it: the
// connection commands changed, events arrived, a transfer completed.

#include "app/MainFormServices.h"
#include "app/MainMessages.h"
#include "history/TransferKind.h"
#include "link/PanelLink.h"
#include "protocol/PanelProtocol.h"
#include "shell/OpenSite.h"
#include "ui/FormTextsWindow.h"
#include "ui/TDMod.h"

#include <QElapsedTimer>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace kvt::ui {
class TDialProgress;
}

namespace kvt::app {

// The main window's components the link shows its state in.
struct LinkWidgets {
    QProgressBar* meter = nullptr;
    QToolButton* fromPanel = nullptr;
    QToolButton* toPanel = nullptr;
    QToolButton* synchClock = nullptr;
    QToolButton* obtain = nullptr;
    QLabel* panelVersion = nullptr; // "Message"
    QLabel* clockCaption = nullptr; // "PClock"
    QLabel* clockText = nullptr;    // "PanClock"
    QPushButton* dial = nullptr;
    QPushButton* hangup = nullptr;
    QLabel* receiveLight = nullptr;  // "RXDLight"
    QLabel* transmitLight = nullptr; // "TXDLight"
    std::array<QLabel*, 3> statusPanels{};
};

// What the rest of the window hears from the link.
struct LinkHooks {
    std::function<void(const ConnectionCommands&)> commandsChanged;
    std::function<void(const EventBuffer&)> eventsRead; // before transferCompleted(Events)
    std::function<void(TransferKind)> transferCompleted;
};

class MainFormLink : private ProtocolObserver, private LinkObserver {
public:
    // `texts` are the main window's ("MAIN FORM"): the link's messages come from them;
    // `dialerCaption` is the dial-progress dialog's caption, current in the window's language.
    MainFormLink(ui::TDMod& dataModule, MainFormServices& services, OpenSite& site, const ui::FormTextsWindow& texts,
                 const std::string& dialerCaption, QWidget& window, LinkWidgets widgets, LinkHooks hooks);
    ~MainFormLink() override;
    MainFormLink(const MainFormLink&) = delete;
    MainFormLink& operator=(const MainFormLink&) = delete;

    PanelLink& panelLink() { return *link_; }
    PanelProtocol& protocol() { return *protocol_; }
    const PanelProtocol& protocol() const { return *protocol_; }

    // FormShow: the stored settings, the line trace when the data folder asks for it, the port.
    void open();
    // The program closes: the connection stops at once, without a farewell to the panel.
    void close();
    void tick() { protocol_->tick(); }

    // ---- the connection commands ----
    void dial();
    void hangup() { protocol_->hangup(); }
    void fromPanel() { protocol_->fromPanel(); }
    // Asks first, listing what would change when the panel's memory is known. True when the
    // write was started; `changedFields` is then that count when it is known.
    bool toPanel(std::optional<size_t>* changedFields = nullptr);
    // The speed buttons as the protocol has them (after a TO Panel the operator did not confirm).
    void showPressedButton() { speedButtonChanged(protocol_->indicators().pressedButton()); }
    void synchClock();
    void obtainEvents() { protocol_->obtainEvents(); }
    void update() { protocol_->update(); }

    // ---- Communications menu ----
    void chooseSource(const std::vector<ExtraSource>& extraSources);
    void changeModem();
    void changeDialler();
    // Test Link: the link doctor on the chosen port. The port is let go of meanwhile, so that the
    // checks find it free, and opened again after.
    void testLink();

    // A language change: the time zone is read again.
    void languageChanged() { protocol_->setTimeZoneRules(services_.timeZoneRules()); }
    void showStatusMessage(const std::string& text);

private:
    std::string text(MainMessage message) const;
    LinkTexts linkTexts() const;
    ProtocolTexts protocolTexts() const;
    void startTrace();
    void showLinkStatus(const LinkStatus& status);
    // What the TO Panel question lists: the changes when `panelImage` is known, else a note.
    std::string toPanelChanges(const ImageBytes* panelImage) const;

    // ProtocolObserver
    void meterChanged(int percent) override;
    void speedButtonChanged(SpeedButton pressed) override;
    void commandsChanged(const ConnectionCommands& commands) override;
    void panelVersionChanged(const std::optional<std::string>& text) override;
    void panelClockRead(const PanelClock& clock) override;
    void message(const LinkMessage& message) override;
    void readCompleted() override;
    void writeCompleted() override;
    void securityCodeSent() override;
    void clockSet() override;
    void eventsRead(const EventBuffer& buffer) override;
    void protocolFault(const std::string& reason) override;
    void connectionEnded() override;
    // LinkObserver
    void statusChanged(const LinkStatus& status) override;
    void dialProgress(const DialProgress& progress) override;
    void caution(const LinkMessage& message) override;
    void lightsChanged(const LineLightState& state) override;

    ui::TDMod& dataModule_;
    MainFormServices& services_;
    OpenSite& site_;
    const ui::FormTextsWindow& texts_;
    const std::string& dialerCaption_;
    QWidget& window_;
    LinkWidgets widgets_;
    LinkHooks hooks_;

    std::unique_ptr<PanelLink> link_;
    std::unique_ptr<PanelProtocol> protocol_;
    ui::TDialProgress* dialProgress_ = nullptr; // while a dial runs in modem mode
    std::unique_ptr<std::ofstream> traceFile_;
    std::unique_ptr<LineTrace> trace_;
    QElapsedTimer traceClock_;
};

} // namespace kvt::app
