#pragma once
// The main window, the program's shell: the login prompt, the one open site with its details, the
// link to the panel and every command, enabled by the operator's rights and the state of the link.
// Each command's real work is done by the core; the window shows what it gives.

#include "app/MainCommand.h"
#include "app/MainFormCompany.h"
#include "app/MainFormLink.h"
#include "app/MainFormServices.h"
#include "app/MainMessages.h"
#include "database/CustomerDatabase.h"
#include "database/RecentEntry.h"
#include "database/RememberedFolder.h"
#include "history/TransferKind.h"
#include "history/TransferSummary.h"
#include "logins/LoginPrompt.h"
#include "logins/LoginTable.h"
#include "platform/QtTickSource.h"
#include "shell/LoginCommands.h"
#include "shell/OpenSite.h"
#include "ui/FormTextsWindow.h"
#include "ui/TDMod.h"

#include <QMainWindow>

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
class QToolButton;

namespace kvt::ui {
class TEvForm;
class TFileDlg;
} // namespace kvt::ui

namespace kvt {
class SiteHistory;
}

namespace kvt::app {

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The window caption's hidden label and the application title.
    static constexpr const char* kBaseTitle = "16 Voza Dudid Irezud - Evezarov";
    static constexpr const char* kApplicationTitle = "16 Daza Diravu & Voziviri";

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
    PanelProtocol& protocol() { return link_->protocol(); }
    PanelLink& link() { return link_->panelLink(); }
    CustomerDatabase& database() { return *database_; }
    LoginTable& logins() { return logins_; }
    std::string statusText(int panel) const;
    // Every text of the window, the `Dialer`'s caption with them.
    FormTexts texts() const;
    std::string messageText(MainMessage message) const
    {
        return texts_.item(kMessageList, static_cast<size_t>(message));
    }
    std::string noteText(MainNote note) const { return texts_.item(kNoteList, static_cast<size_t>(note)); }
    // The caption of the dial-progress dialog (the `Dialer` component).
    const std::string& dialerCaption() const { return dialerCaption_; }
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
    void applyLanguage(const std::string& title);
    FormTexts dialerTexts() const;

    // login and rights (TMainFormLogin.cpp)
    void prepareLoginPrompt();
    void LoginEntryReturnPressed();
    void PwordEntrySubmit();
    // File > Log Off: back to the login prompt, the program still running.
    void LogOffClick();
    void applyRights();
    void focusAfterLogin();

    // the command table (TMainFormCommands.cpp)
    void buildCommandTable();
    void connectCommands();
    void connectFields();
    // Every command starts here: what the last transfer said gives way to it.
    void runCommand(size_t index);
    // Enables every command by the operator's rights and these connection commands; at the
    // login prompt only those usable there.
    void applyCommands(const ConnectionCommands& link);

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
    void showGuide();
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

    // the company database (TMainFormCompany.cpp)
    void createCompany();
    bool synchroniseAllowed() const;
    void SynchroniseClick();
    void startSynchronisation(bool asked);
    void companySynchronised(const SyncResult& result, bool asked);
    void reservationsFetched(const std::string& failure);
    // "This site is reserved by anna until 2026-12-15 17:00", or empty.
    std::string reservationNotice() const;
    void showReservation();
    // After Load, a recently used site or a version from the history.
    void siteLoadedFromFile();
    // True unless another operator holds the site and the operator says No.
    bool mayWriteReservedSite();

    // the site history (TMainFormHistory.cpp)
    void recordTransfer(TransferKind kind, bool withConfiguration);
    void HistoryClick();
    bool historyAllowed() const;

    // the link's commands and what it reports (TMainFormLink.cpp)
    void createLink();
    void DialBtnClick();
    void DownBtnClick();
    void UpBtnClick();
    void UpdateBtnClick();
    void eventsRead(const EventBuffer& buffer);
    void transferCompleted(TransferKind kind);
    TransferSummaryTexts summaryTexts() const;

    ui::TDMod& dataModule_;
    MainFormServices services_;
    ui::FormTextsWindow texts_;
    std::string dialerCaption_;

    OpenSite site_;
    std::unique_ptr<CustomerDatabase> database_;
    LoginTable logins_;
    LoginPrompt prompt_;
    const OperatorLogin* current_ = nullptr;
    CommandRights allowed_;
    std::vector<MainCommand> commands_;
    RememberedFolder configFolder_ = RememberedFolder::configFolder();
    RememberedFolder eventsFolder_ = RememberedFolder::eventsFolder();
    EventBuffer eventBuffer_{};
    std::string eventLocation_;
    std::optional<std::string> lastEventFile_;
    bool started_ = false;

    std::unique_ptr<MainFormLink> link_;
    std::unique_ptr<MainFormCompany> company_;
    bool synchronisedAtStart_ = false;
    // The site as FROM Panel found it, to count what the read changed; what TO Panel changes
    // when the panel's memory was known.
    std::optional<std::pair<SiteDetails, PanelDefinition>> beforeRead_;
    std::optional<size_t> writeChanges_;
    QtTickSource ticks_{[this] { tick(); }};
    std::unique_ptr<ui::TFileDlg> fileDialog_;
    std::unique_ptr<SiteHistory> history_;
    ui::TEvForm* eventViewer_ = nullptr;     // while the viewer is open
    uint32_t reportSelection_ = 0xFFFFFFFFu; // every section, until the operator chooses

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
    QLabel* DoneLab = nullptr; // what the last transfer did, until the next command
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
    QAction* LogOffItem = nullptr;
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
    QAction* TestLinkItem = nullptr;
    QAction* SyncItem = nullptr;
    QAction* GuideItem = nullptr;
    QAction* AboutItem = nullptr;
};

} // namespace kvt::app
