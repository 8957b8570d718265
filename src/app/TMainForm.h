#pragma once
// The main window, the program's shell: the login prompt, the one open site with its details, the
// link to the panel and every command, enabled by the operator's rights and the state of the link.
// Each command's real work is done by the core; the window shows what it gives.

#include "app/MainFormServices.h"
#include "database/CustomerDatabase.h"
#include "database/RecentEntry.h"
#include "database/RememberedFolder.h"
#include "history/TransferKind.h"
#include "link/PanelLink.h"
#include "logins/LoginPrompt.h"
#include "logins/LoginTable.h"
#include "protocol/PanelProtocol.h"
#include "shell/LoginCommands.h"
#include "shell/OpenSite.h"
#include "ui/FormTextsWindow.h"
#include "ui/TDMod.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <fstream>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace kvt::ui {
class TDialProgress;
class TEvForm;
class TFileDlg;
} // namespace kvt::ui

namespace kvt {
class SiteHistory;
}

namespace kvt::app {

class TMainForm : public QMainWindow, private ProtocolObserver, private LinkObserver {
    Q_OBJECT

public:
    // The window caption's hidden label and the application title.
    static constexpr const char* kBaseTitle = "16 Voza Dudid Irezud - Evezarov";
    static constexpr const char* kApplicationTitle = "16 Daza Diravu & Voziviri";
    // The notes below the TO Panel question (ToPanelPreviewTexts), a list of the window's texts.
    static constexpr const char* kToPanelList = "ToPanelLst.Items";

    // FormCreate: builds the window, chooses the language and restores the texts.
    TMainForm(ui::TDMod& dataModule, MainFormServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // FormShow's first showing: the customer database with its defaults and logins, the link, the
    // marker files. Returns a message for the operator when something had to be mended.
    void FormShow();

    // ---- what tests and the program look at ----
    const OpenSite& site() const { return site_; }
    OpenSite& site() { return site_; }
    const OperatorLogin* currentLogin() const { return current_; }
    PanelProtocol& protocol() { return *protocol_; }
    PanelLink& link() { return *link_; }
    CustomerDatabase& database() { return *database_; }
    LoginTable& logins() { return logins_; }
    std::string statusText(int panel) const;
    const FormTexts& texts() const { return texts_.texts(); }
    std::string mlist(size_t index) const { return texts_.item("MList.Items", index); }
    // True once the login prompt is shown and waiting (the start-up benchmark stops here).
    bool loginPromptShown() const;
    // One tick of 55 ms: the protocol's timers, then whatever else the program drives (the
    // in-process simulated panel). The window's timer calls it; tests may call it directly.
    void tick();
    void stopTickTimer();

signals:
    void loginPromptReady();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // building (TMainFormWidgets.cpp)
    void buildWidgets();
    void buildMenus();
    QGroupBox* buildSiteBox();
    QGroupBox* buildConfigurationBox();
    QGroupBox* buildCommsBox();
    QGroupBox* buildTransferBox();
    QGroupBox* buildMiscellaneousBox();
    QGroupBox* buildEventsBox();
    QWidget* buildLoginPanel();
    void buildStatusBar();
    void connectCommands();
    void setStartupEnabling();
    void applyLanguage(const std::string& title);

    // login and rights (TMainFormLogin.cpp)
    void prepareLoginPrompt();
    void LoginEntryReturnPressed();
    void PwordEntrySubmit();
    void applyRights();
    void applyConnectionCommands(const ConnectionCommands& commands);
    void focusAfterLogin();

    // the open site (TMainFormSite.cpp)
    bool askToSaveFirst();
    void NewBtnClick();
    void LoadBtnClick();
    bool SaveBtnClick();
    void ConfigBtnClick();
    // The file dialog in Delete mode on the Configurations (0) or Events (1) folder.
    void DeleteItemClick(size_t folder);
    OperatorLogin& currentLoginRecord();
    void RecentItemClick(const std::string& item);
    void ImportConfigClick();
    void ExportConfigClick();
    void ImportEventsClick();
    void ExportEventsClick();
    void PasswordsClick(int mode);
    void HeadingsClick();
    void LanguageClick(int languageId);
    void AboutClick();
    void siteDetailsEdited();
    void showSiteDetails();
    void rearmAfterDialog();
    void loadRecentList();
    void showHeadings();
    std::filesystem::path configurationFolder();
    void rememberConfigFolder(const std::filesystem::path& file);
    void siteReplaced(const std::string& status, bool fromFile);
    void eventsPresent();
    RecentEntryTexts loadTexts() const;

    // events, monitors and the configuration print (TMainFormWindows.cpp)
    std::unique_ptr<ui::TEvForm> makeEventViewer();
    void eventViewerDone();
    void EvShowBtnClick();
    void EvLoadBtnClick();
    void EvSaveBtnClick();
    void EvPrintBtnClick();
    void RealBtnClick();
    void KbdBtnClick();
    void printConfiguration(QWidget* parent);
    void PrinterSetupClick();

    // the site history (TMainFormHistory.cpp)
    void recordTransfer(TransferKind kind, bool withConfiguration);
    void HistoryClick();
    bool historyAllowed() const;

    // the link (TMainFormLink.cpp)
    void createLink();
    void openLink();
    LinkTexts linkTexts() const;
    ProtocolTexts protocolTexts() const;
    void DialBtnClick();
    void HangBtnClick();
    void DownBtnClick();
    void UpBtnClick();
    void ClkBtnClick();
    void EventBtnClick();
    void UpdateBtnClick();
    void SourceClick();
    void ModemClick();
    void DiallerClick();
    std::string toPanelChanges() const;
    void showLinkStatus(const LinkStatus& status);
    void showMessage(const LinkMessage& message);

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

    ui::TDMod& dataModule_;
    MainFormServices services_;
    ui::FormTextsWindow texts_;

    OpenSite site_;
    std::unique_ptr<CustomerDatabase> database_;
    LoginTable logins_;
    LoginPrompt prompt_;
    const OperatorLogin* current_ = nullptr;
    LoginCommands allowed_;
    RememberedFolder configFolder_ = RememberedFolder::configFolder();
    RememberedFolder eventsFolder_ = RememberedFolder::eventsFolder();
    EventBuffer eventBuffer_{};
    std::string eventLocation_;
    std::optional<std::string> lastEventFile_;
    bool started_ = false;

    std::unique_ptr<PanelLink> link_;
    std::unique_ptr<PanelProtocol> protocol_;
    QTimer* tickTimer_ = nullptr;
    ui::TDialProgress* dialProgress_ = nullptr; // while a dial runs in modem mode
    std::unique_ptr<ui::TFileDlg> fileDialog_;
    std::unique_ptr<SiteHistory> history_;
    ui::TEvForm* eventViewer_ = nullptr;     // while the viewer is open
    uint32_t reportSelection_ = 0xFFFFFFFFu; // every section, until the operator chooses
    std::unique_ptr<std::ofstream> traceFile_;
    std::unique_ptr<LineTrace> trace_;
    QElapsedTimer traceClock_;

    // components, named as the language files address them
    QLabel* LoginLab = nullptr;
    QLineEdit* LoginEntry = nullptr;
    QLabel* PwordLab = nullptr;
    QLineEdit* PwordEntry = nullptr;
    QWidget* loginPanel_ = nullptr;
    QLabel* CoName = nullptr;
    QLabel* ProdName = nullptr;
    QLabel* Message = nullptr;
    QLabel* Traclab = nullptr;
    QLabel* Form = nullptr;
    QLineEdit* Location = nullptr;
    QLineEdit* PhNumb = nullptr;
    QLineEdit* SecCode = nullptr;
    QPushButton* UpdateBtn = nullptr;
    QPushButton* NewBtn = nullptr;
    QPushButton* LoadBtn = nullptr;
    QPushButton* ConfigBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* PrinBtn = nullptr;
    QPushButton* DialBtn = nullptr;
    QPushButton* HangBtn = nullptr;
    QLabel* RXDLight = nullptr;
    QLabel* TXDLight = nullptr;
    QToolButton* DownBtn = nullptr;
    QToolButton* UpBtn = nullptr;
    QToolButton* ClkBtn = nullptr;
    QToolButton* EventBtn = nullptr;
    QButtonGroup* speedGroup_ = nullptr;
    QPushButton* RealBtn = nullptr;
    QPushButton* KbdBtn = nullptr;
    QPushButton* EvShowBtn = nullptr;
    QPushButton* EvLoadBtn = nullptr;
    QPushButton* EvSaveBtn = nullptr;
    QPushButton* EvPrintBtn = nullptr;
    QProgressBar* Meter = nullptr;
    QLabel* PClock = nullptr;
    QLabel* PanClock = nullptr;
    QPushButton* ExBtn = nullptr;
    QLineEdit* LastConfigFolder = nullptr;
    QLineEdit* LastEventsFolder = nullptr;
    QLabel* statusPanels_[3] = {};

    // menus
    QMenu* LanguagesMenu = nullptr;
    QMenu* CommsMenu = nullptr;
    QMenu* PasswordsMenu = nullptr;
    QMenu* MenuMRU = nullptr;
    QAction* mruSeparator_ = nullptr;
    QAction* ExitItem = nullptr;
    QAction* NewItem = nullptr;
    QAction* LoadItem = nullptr;
    QAction* SaveItem = nullptr;
    QAction* DeleteItem = nullptr;
    QAction* PrintItem = nullptr;
    QAction* ImportItem = nullptr;
    QAction* ExportItem = nullptr;
    QAction* HistoryItem = nullptr;
    QAction* EvViewItem = nullptr;
    QAction* EvLoadItem = nullptr;
    QAction* EvSaveItem = nullptr;
    QAction* EvPrintItem = nullptr;
    QAction* EvDeleteItem = nullptr;
    QAction* EvImportItem = nullptr;
    QAction* EvExportItem = nullptr;
    QAction* PrinterSetupItem = nullptr;
    QAction* ChangeOwnItem = nullptr;
    QAction* CreateNewItem = nullptr;
    QAction* EditExistingItem = nullptr;
    QAction* HeadingsItem = nullptr;
    QAction* SourceItem = nullptr;
    QAction* ModemItem = nullptr;
    QAction* DiallerItem = nullptr;
    QAction* GuideItem = nullptr;
    QAction* AboutItem = nullptr;
};

} // namespace kvt::app
