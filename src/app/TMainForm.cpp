#include "app/TMainForm.h"

#include "app/GuideKey.h"
#include "app/TGuideForm.h"

#include "database/ui/TFileDlg.h"
#include "events/ui/TEvForm.h"
#include "history/SiteHistory.h"
#include "logins/DatabaseStartup.h"
#include "logins/LoginTableStore.h"
#include "shell/GuideSections.h"
#include "shell/ToPanelPreview.h"
#include "ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

namespace kvt::app {
namespace {

// The main window's message list (`MList`), by position.
const std::vector<std::string> kMList{
    "Untitled",
    "You have logged on successfully.",
    "Strike Three!   You're Out!",
    "Incorrect Login or Password",
    "The login or password you entered was not recognised!",
    "If at first you don't succeed...",
    "Do you want to SAVE the existing data first?",
    "Checking...",
    "Data Initialised",
    "Loaded",
    "The Data File is NOT Compatible With this Version of the Program!",
    "Incorrect Data Version",
    "Could not locate the file",
    "File Not Found!!",
    "Saved",
    "None",
    "Start",
    "Stop",
    "Direct",
    "Dial",
    "Hangup",
    "On-Line",
    "Please Enter a Phone Number...",
    "Whoops!!",
    "Connecting...",
    "Off-Line",
    "Disconnected",
    "Modem Error!",
    "Modem initialised successfully.",
    "Are you sure you want to send the data TO the panel?",
    "Making Sure...",
    "The Panel is NOT Compatible With this Version of the Program!",
    "Incorrect Panel",
    "Panel Version",
    "Connected",
    " ",
};

constexpr int kTickMilliseconds = 55;

} // namespace

TMainForm::TMainForm(ui::TDMod& dataModule, MainFormServices services, QWidget* parent)
    : QMainWindow(parent), dataModule_(dataModule), services_(std::move(services)), texts_(dataModule, "MAIN FORM")
{
    setObjectName(QStringLiteral("MainForm"));
    setProperty("textSection", QStringLiteral("MAIN FORM"));
    QApplication::instance()->installEventFilter(new GuideKey(dataModule_, this));
    tickTimer_ = new QTimer(this);
    tickTimer_->setInterval(kTickMilliseconds);
    tickTimer_->setTimerType(Qt::PreciseTimer);
    connect(tickTimer_, &QTimer::timeout, this, [this] { tick(); });
    buildWidgets();
    buildMenus();
    texts_.collectBuiltIn(*this);
    texts_.addList("MList.Items", kMList);
    const ToPanelPreviewTexts toPanel = builtInToPanelPreviewTexts();
    texts_.addList(kToPanelList, {toPanel.imageUnknown, toPanel.nothingChanges});

    // FormCreate: the language first, then the texts, then the caption from the hidden label.
    const std::string title = dataModule_.chooseStartupLanguage(services_.localeName, kBaseTitle);
    applyLanguage(title);
    site_.name = mlist(0);
    createLink();
    connectCommands();
    setStartupEnabling();
    dataModule_.restoreGeometry(*this, "MainForm");
}

TMainForm::~TMainForm()
{
    if (protocol_)
        protocol_->closeProgram();
    if (link_)
        link_->close();
}

void TMainForm::applyLanguage(const std::string& title)
{
    texts_.restore(*this);
    const std::string base = texts_.text("Form.Caption", kBaseTitle);
    // The language's suffix follows the (translated) base title.
    const std::string suffix =
        title.size() > std::string(kBaseTitle).size() ? title.substr(std::string(kBaseTitle).size()) : "";
    setWindowTitle(QString::fromStdString(base + suffix));
    LanguagesMenu->clear();
    for (const LanguageItem& language : dataModule_.languages().items()) {
        QAction* action = LanguagesMenu->addAction(QString::fromStdString(language.caption));
        action->setObjectName(QString::fromStdString(language.name));
        action->setCheckable(true);
        action->setChecked(language.languageId == dataModule_.languageId());
        const int id = language.languageId;
        connect(action, &QAction::triggered, this, [this, id] { LanguageClick(id); });
    }
}

void TMainForm::FormShow()
{
    if (started_)
        return;
    started_ = true;
    StartupSettings settings{services_.oleClock, services_.damagedStamp(), dataModule_.version(),
                             DefaultLogin::read(services_.settings)};
    StartedDatabase started = startCustomerDatabase(services_.databasePath, settings, site_.details, site_.panel);
    database_ = std::move(started.database);
    logins_ = std::move(started.logins.table);
    if (const std::string report = started.opening.report(services_.databasePath); !report.empty())
        ui::MessageBoxes::inform(this, {mlist(7), report, MessageIcon::Warning});
    showHeadings();
    showSiteDetails();
    loadRecentList();
    history_ = std::make_unique<SiteHistory>(dataModule_.dataFolder());
    openLink();

    const std::filesystem::path folder = dataModule_.dataFolder();
    std::error_code ec;
    Traclab->setVisible(std::filesystem::exists(folder / "trace", ec));
    LanguagesMenu->menuAction()->setVisible(std::filesystem::exists(folder / "langs", ec));
    if (auto stored = dataModule_.formState("TMainForm", "LastConfigFolder.Text"))
        configFolder_.text = *stored;
    if (auto stored = dataModule_.formState("TMainForm", "LastEventsFolder.Text"))
        eventsFolder_.text = *stored;
    LastConfigFolder->setText(QString::fromStdString(configFolder_.text));
    LastEventsFolder->setText(QString::fromStdString(eventsFolder_.text));
    prepareLoginPrompt();
    emit loginPromptReady();
}

bool TMainForm::loginPromptShown() const { return started_ && loginPanel_->isVisible() && current_ == nullptr; }

std::string TMainForm::statusText(int panel) const { return statusPanels_[panel]->text().toStdString(); }

void TMainForm::closeEvent(QCloseEvent* event)
{
    // FormCloseQuery: ask to save first; the link stops at once, without a farewell to the panel.
    if (current_ != nullptr && !askToSaveFirst()) {
        event->ignore();
        return;
    }
    if (protocol_)
        protocol_->closeProgram();
    if (link_)
        link_->close();
    tickTimer_->stop();
    dataModule_.saveGeometry(*this, "MainForm");
    texts_.writeBack();
    event->accept();
}

void TMainForm::tick()
{
    if (protocol_)
        protocol_->tick();
    if (services_.afterTick)
        services_.afterTick();
}

void TMainForm::stopTickTimer() { tickTimer_->stop(); }

void TMainForm::setStartupEnabling()
{
    // Before login only the login fields, Printer Setup, Languages, About and Exit are usable.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Location, PhNumb,  SecCode, UpdateBtn, NewBtn,    LoadBtn,   ConfigBtn,
                                         SaveBtn,  PrinBtn, DialBtn, HangBtn,   DownBtn,   UpBtn,     ClkBtn,
                                         EventBtn, RealBtn, KbdBtn,  EvShowBtn, EvLoadBtn, EvSaveBtn, EvPrintBtn})
        w->setEnabled(false);
    for (QAction* a : {NewItem, LoadItem, SaveItem, DeleteItem, HistoryItem, PrintItem, ImportItem, ExportItem,
                       EvViewItem, EvLoadItem, EvSaveItem, EvPrintItem, EvDeleteItem, EvImportItem, EvExportItem,
                       CreateNewItem, EditExistingItem, HeadingsItem, ChangeOwnItem})
        a->setEnabled(false);
    CommsMenu->menuAction()->setEnabled(false);
    PasswordsMenu->menuAction()->setEnabled(false);
}

void TMainForm::connectCommands()
{
    connect(LoginEntry, &QLineEdit::returnPressed, this, [this] { LoginEntryReturnPressed(); });
    connect(PwordEntry, &QLineEdit::returnPressed, this, [this] { PwordEntrySubmit(); });
    PwordEntry->installEventFilter(this);
    connect(PwordEntry, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString lower = QString::fromStdString(LoginPrompt::passwordFieldText(text.toStdString()));
        if (lower != text)
            PwordEntry->setText(lower);
    });
    connect(ExBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ExitItem, &QAction::triggered, this, &QWidget::close);
    connect(NewBtn, &QPushButton::clicked, this, [this] { NewBtnClick(); });
    connect(NewItem, &QAction::triggered, this, [this] { NewBtnClick(); });
    connect(LoadBtn, &QPushButton::clicked, this, [this] { LoadBtnClick(); });
    connect(LoadItem, &QAction::triggered, this, [this] { LoadBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(SaveItem, &QAction::triggered, this, [this] { SaveBtnClick(); });
    connect(ConfigBtn, &QPushButton::clicked, this, [this] { ConfigBtnClick(); });
    connect(DeleteItem, &QAction::triggered, this, [this] { DeleteItemClick(0); });
    connect(HistoryItem, &QAction::triggered, this, [this] { HistoryClick(); });
    connect(EvShowBtn, &QPushButton::clicked, this, [this] { EvShowBtnClick(); });
    connect(EvViewItem, &QAction::triggered, this, [this] { EvShowBtnClick(); });
    connect(EvLoadBtn, &QPushButton::clicked, this, [this] { EvLoadBtnClick(); });
    connect(EvLoadItem, &QAction::triggered, this, [this] { EvLoadBtnClick(); });
    connect(EvSaveBtn, &QPushButton::clicked, this, [this] { EvSaveBtnClick(); });
    connect(EvSaveItem, &QAction::triggered, this, [this] { EvSaveBtnClick(); });
    connect(EvPrintBtn, &QPushButton::clicked, this, [this] { EvPrintBtnClick(); });
    connect(EvPrintItem, &QAction::triggered, this, [this] { EvPrintBtnClick(); });
    connect(RealBtn, &QPushButton::clicked, this, [this] { RealBtnClick(); });
    connect(KbdBtn, &QPushButton::clicked, this, [this] { KbdBtnClick(); });
    connect(PrinBtn, &QPushButton::clicked, this, [this] { printConfiguration(this); });
    connect(PrintItem, &QAction::triggered, this, [this] { printConfiguration(this); });
    connect(PrinterSetupItem, &QAction::triggered, this, [this] { PrinterSetupClick(); });
    connect(EvDeleteItem, &QAction::triggered, this, [this] { DeleteItemClick(1); });
    connect(ImportItem, &QAction::triggered, this, [this] { ImportConfigClick(); });
    connect(ExportItem, &QAction::triggered, this, [this] { ExportConfigClick(); });
    connect(EvImportItem, &QAction::triggered, this, [this] { ImportEventsClick(); });
    connect(EvExportItem, &QAction::triggered, this, [this] { ExportEventsClick(); });
    connect(ChangeOwnItem, &QAction::triggered, this, [this] { PasswordsClick(0); });
    connect(CreateNewItem, &QAction::triggered, this, [this] { PasswordsClick(1); });
    connect(EditExistingItem, &QAction::triggered, this, [this] { PasswordsClick(2); });
    connect(HeadingsItem, &QAction::triggered, this, [this] { HeadingsClick(); });
    connect(AboutItem, &QAction::triggered, this, [this] { AboutClick(); });
    connect(GuideItem, &QAction::triggered, this, [this] {
        TGuideForm guide(dataModule_, std::string(kGuideTitle), this);
        guide.exec();
    });
    connect(DialBtn, &QPushButton::clicked, this, [this] { DialBtnClick(); });
    connect(HangBtn, &QPushButton::clicked, this, [this] { HangBtnClick(); });
    connect(DownBtn, &QToolButton::clicked, this, [this] { DownBtnClick(); });
    connect(UpBtn, &QToolButton::clicked, this, [this] { UpBtnClick(); });
    connect(ClkBtn, &QToolButton::clicked, this, [this] { ClkBtnClick(); });
    connect(EventBtn, &QToolButton::clicked, this, [this] { EventBtnClick(); });
    connect(UpdateBtn, &QPushButton::clicked, this, [this] { UpdateBtnClick(); });
    connect(SourceItem, &QAction::triggered, this, [this] { SourceClick(); });
    connect(ModemItem, &QAction::triggered, this, [this] { ModemClick(); });
    connect(DiallerItem, &QAction::triggered, this, [this] { DiallerClick(); });
    for (QLineEdit* field : {Location, PhNumb, SecCode})
        connect(field, &QLineEdit::editingFinished, this, [this] { siteDetailsEdited(); });
    connect(PhNumb, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            PhNumb->setText(text.toUpper());
    });
}

} // namespace kvt::app
