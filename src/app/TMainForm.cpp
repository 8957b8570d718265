/*
 * Starts, drives and closes the main window. The constructor builds the widgets, texts, link and
 * command table, and leaves the database and the opening of the link to FormShow, which ends with
 * the login prompt. From then on each timer tick runs the link and then an optional hook, until
 * closeEvent closes the link, stops the timer and saves geometry and texts. The dialer's caption
 * is kept apart from the form's other texts, so restoring, listing and writing back each handle it
 * separately.
 */
#include "app/TMainForm.h"

#include "app/GuideKey.h"

#include "database/ui/TFileDlg.h"
#include "events/ui/TEvForm.h"
#include "history/SiteHistory.h"
#include "link/ui/TDialProgress.h"
#include "locale/MovedText.h"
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

const TextPlace kDialerCaption{"MAIN FORM", "Dialer.Caption"};
constexpr const char* kDialerBuiltIn = "Dial Progress";
// Long enough for the window to be drawn first, far shorter than an operator takes to log in.
constexpr int kBackupDelay = 500;

} // namespace

// The order matters. The texts are collected from finished widgets, and the message lists must be
// added before messageText can name the untitled site. The command table copies widget pointers,
// so it follows buildWidgets and buildMenus, and connectCommands needs it filled. The link must
// exist before protocol() is called.
TMainForm::TMainForm(ui::TDMod& dataModule, MainFormServices services, QWidget* parent)
    : QMainWindow(parent), dataModule_(dataModule), services_(std::move(services)), texts_(dataModule, "MAIN FORM")
{
    setObjectName(QStringLiteral("MainForm"));
    setProperty("textSection", QStringLiteral("MAIN FORM"));
    // Installed on the application rather than on this window, so the filter sees the key in the
    // other windows too.
    QApplication::instance()->installEventFilter(new GuideKey(dataModule_, this));
    buildWidgets();
    buildMenus();
    texts_.collectBuiltIn(*this);
    texts_.addList(kMessageList, {kMainMessages.begin(), kMainMessages.end()});
    const ToPanelPreviewTexts toPanel = builtInToPanelPreviewTexts();
    texts_.addList(kToPanelList, {toPanel.imageUnknown, toPanel.nothingChanges});
    texts_.addList(kNoteList, {kMainNotes.begin(), kMainNotes.end()});

    // FormCreate: the language first, then the texts, then the caption from the hidden label.
    const std::string title = dataModule_.chooseStartupLanguage(services_.localeName, kBaseTitle);
    applyLanguage(title);
    site_.name = messageText(MainMessage::Untitled);
    createLink();
    createCompany();
    buildCommandTable();
    connectCommands();
    connectFields();
    // Nobody is logged in yet, so this leaves enabled only what can be used at the login prompt.
    applyCommands(protocol().commands());
    dataModule_.restoreGeometry(*this, "MainForm");
}

// Defined here because the header only forward-declares SiteHistory and TFileDlg, and their
// unique_ptr members need the complete types to delete them.
TMainForm::~TMainForm() = default;

void TMainForm::applyLanguage(const std::string& title)
{
    texts_.restore(*this);
    // Only the length of the built-in title is used to cut off the suffix: kBaseTitle has 31
    // characters, so whatever follows the 31st is put after the translated title. A title no
    // longer than that gives no suffix.
    const std::string base = texts_.text("Form.Caption", kBaseTitle);
    // The language's suffix follows the (translated) base title.
    const std::string suffix =
        title.size() > std::string(kBaseTitle).size() ? title.substr(std::string(kBaseTitle).size()) : "";
    setWindowTitle(QString::fromStdString(base + suffix));
    // The dial-progress dialog's caption belongs to the main window's `Dialer`; language files
    // of an earlier version hold it in the dialog's own section.
    dialerCaption_ = movedText([this](FormTexts& texts) { dataModule_.restoreTexts(texts); }, kDialerCaption,
                               {ui::TDialProgress::kTextSection, "DialProgress.Caption"}, kDialerBuiltIn);
    // Rebuilt on each call, so that the check mark moves to the language now in use.
    LanguagesMenu->clear();
    for (const LanguageItem& language : dataModule_.languages().items()) {
        QAction* action = LanguagesMenu->addAction(QString::fromStdString(language.caption));
        action->setObjectName(QString::fromStdString(language.name));
        action->setCheckable(true);
        action->setChecked(language.languageId == dataModule_.languageId());
        // Copied for the lambda, which runs long after the loop's reference has gone.
        const int id = language.languageId;
        connect(action, &QAction::triggered, this, [this, id] { LanguageClick(id); });
    }
}

void TMainForm::FormShow()
{
    // A window can be shown more than once, but the database, link and timer are started only the
    // first time.
    if (started_)
        return;
    started_ = true;
    StartupSettings settings{services_.oleClock, services_.damagedStamp(), dataModule_.version(),
                             DefaultLogin::read(services_.settings)};
    StartedDatabase started = startCustomerDatabase(services_.databasePath, settings, site_.details, site_.panel);
    database_ = std::move(started.database);
    logins_ = std::move(started.logins.table);
    if (const std::string report = started.opening.report(services_.databasePath); !report.empty())
        ui::MessageBoxes::inform(this, {messageText(MainMessage::Checking), report, MessageIcon::Warning});
    // The backup copy is taken before the first change in any case; taking it soon after the
    // window is up keeps its copying and syncing off the way to the first paint.
    QTimer::singleShot(kBackupDelay, this, [this] {
        if (!database_)
            return;
        database_->backUpNow();
        if (const std::string report = backupProblemReport(*database_); !report.empty())
            ui::MessageBoxes::inform(this, {messageText(MainMessage::Checking), report, MessageIcon::Warning});
    });
    showHeadings();
    showSiteDetails();
    loadRecentList();
    history_ = std::make_unique<SiteHistory>(dataModule_.dataFolder());
    link_->open();
    // Started after the link is opened, since each tick goes to the link.
    ticks_.start();

    const std::filesystem::path folder = dataModule_.dataFolder();
    std::error_code ec;
    // The error_code form does not throw: a folder that cannot be examined counts as having no
    // such entry, and the label or menu stays hidden.
    Traclab->setVisible(std::filesystem::exists(folder / "trace", ec));
    LanguagesMenu->menuAction()->setVisible(std::filesystem::exists(folder / "langs", ec));
    // Without a stored value the folder keeps the text it was constructed with.
    if (auto stored = dataModule_.formState("TMainForm", "LastConfigFolder.Text"))
        configFolder_.text = *stored;
    if (auto stored = dataModule_.formState("TMainForm", "LastEventsFolder.Text"))
        eventsFolder_.text = *stored;
    LastConfigFolder->setText(QString::fromStdString(configFolder_.text));
    LastEventsFolder->setText(QString::fromStdString(eventsFolder_.text));
    prepareLoginPrompt();
    emit loginPromptReady();
}

FormTexts TMainForm::dialerTexts() const
{
    FormTexts texts(kDialerCaption.section);
    texts.set(kDialerCaption.key, dialerCaption_);
    return texts;
}

FormTexts TMainForm::texts() const
{
    // Works on a copy, so the caption added here does not get into texts_ or what it writes back.
    FormTexts all = texts_.texts();
    all.set(kDialerCaption.key, dialerCaption_);
    return all;
}

bool TMainForm::loginPromptShown() const { return started_ && loginPanel_->isVisible() && current_ == nullptr; }

// The index must be 0 to 2; it is not checked.
std::string TMainForm::statusText(int panel) const { return statusPanels_[panel]->text().toStdString(); }

void TMainForm::closeEvent(QCloseEvent* event)
{
    // FormCloseQuery: ask to save first; the link stops at once, without a farewell to the panel.
    if (current_ != nullptr && !askToSaveFirst()) {
        event->ignore();
        return;
    }
    link_->close();
    ticks_.stop();
    dataModule_.saveGeometry(*this, "MainForm");
    texts_.writeBack();
    dataModule_.writeBackTexts(dialerTexts());
    event->accept();
}

void TMainForm::tick()
{
    link_->tick();
    if (services_.afterTick)
        services_.afterTick();
}

void TMainForm::stopTickTimer() { ticks_.stop(); }

} // namespace kvt::app
