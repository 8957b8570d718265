// The login prompt and the enabling of every command by the operator's rights.
#include "app/TMainForm.h"

#include "logins/OperatorRights.h"
#include "ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace kvt::app {
namespace {

LoginPromptTexts loginTexts(const ui::FormTextsWindow& texts)
{
    auto m = [&texts](size_t i) { return texts.item("MList.Items", i); };
    return {m(1), m(2), m(3), m(4), m(5)};
}

} // namespace

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the password field submits, as Enter does.
    if (watched == PwordEntry && event->type() == QEvent::MouseButtonPress && current_ == nullptr && started_)
        QTimer::singleShot(0, this, [this] { PwordEntrySubmit(); });
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::prepareLoginPrompt()
{
    prompt_ = LoginPrompt(loginTexts(texts_));
    LoginEntry->setFocus();
}

void TMainForm::LoginEntryReturnPressed() { PwordEntry->setFocus(); }

void TMainForm::PwordEntrySubmit()
{
    if (current_ != nullptr || !started_)
        return;
    const LoginAttempt attempt =
        prompt_.submit(logins_, LoginEntry->text().toStdString(), PwordEntry->text().toStdString());
    if (!attempt.status.empty())
        statusPanels_[2]->setText(QString::fromStdString(attempt.status));
    if (attempt.outcome == LoginOutcome::LoggedOn) {
        current_ = attempt.login;
        loginPanel_->hide();
        applyRights();
        focusAfterLogin();
        return;
    }
    if (attempt.message) {
        UserMessage box = *attempt.message;
        ui::MessageBoxes::inform(this, box);
    }
    if (attempt.outcome == LoginOutcome::StruckOut) {
        // The program ends; nothing was opened that needs saving.
        QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
        hide();
        return;
    }
    LoginEntry->clear();
    PwordEntry->clear();
    LoginEntry->setFocus();
}

void TMainForm::applyRights()
{
    allowed_ = loginCommands(*current_);
    const LoginCommands& c = allowed_;
    LoadBtn->setEnabled(c.load);
    LoadItem->setEnabled(c.load);
    ConfigBtn->setEnabled(c.edit);
    NewBtn->setEnabled(c.newSite);
    NewItem->setEnabled(c.newSite);
    SaveBtn->setEnabled(c.save);
    SaveItem->setEnabled(c.save);
    DeleteItem->setEnabled(c.deleteConfig);
    HistoryItem->setEnabled(historyAllowed());
    PrinBtn->setEnabled(c.print);
    PrintItem->setEnabled(c.print);
    ImportItem->setEnabled(c.importConfig);
    ExportItem->setEnabled(c.exportConfig);
    PrinterSetupItem->setEnabled(c.printerSetup);
    EvLoadBtn->setEnabled(c.eventsLoad);
    EvLoadItem->setEnabled(c.eventsLoad);
    EvDeleteItem->setEnabled(c.eventsDelete);
    EvImportItem->setEnabled(c.eventsImport);
    HeadingsItem->setEnabled(c.changeHeadings);
    PasswordsMenu->menuAction()->setEnabled(true);
    ChangeOwnItem->setEnabled(true);
    CreateNewItem->setEnabled(c.passwordsCreateEdit);
    EditExistingItem->setEnabled(c.passwordsCreateEdit);
    Location->setEnabled(c.location);
    PhNumb->setEnabled(c.phone);
    SecCode->setEnabled(c.securityCode);
    for (QAction* recent : MenuMRU->actions())
        if (recent->property("recent").isValid())
            recent->setEnabled(true);
    protocol_->setRights(OperatorRights(current_->Rights));
    applyConnectionCommands(protocol_->commands());
}

void TMainForm::applyConnectionCommands(const ConnectionCommands& commands)
{
    const bool loggedIn = current_ != nullptr;
    DialBtn->setEnabled(loggedIn && commands.dial);
    HangBtn->setEnabled(loggedIn && commands.hangup);
    CommsMenu->menuAction()->setEnabled(loggedIn && commands.communicationsMenu);
    UpdateBtn->setEnabled(loggedIn && commands.update);
    DownBtn->setEnabled(loggedIn && commands.fromPanel);
    UpBtn->setEnabled(loggedIn && commands.toPanel);
    ClkBtn->setEnabled(loggedIn && commands.synchClock);
    EventBtn->setEnabled(loggedIn && commands.obtainEvents);
    RealBtn->setEnabled(loggedIn && commands.realTime);
    KbdBtn->setEnabled(loggedIn && commands.keypadActivity);
    EvShowBtn->setEnabled(loggedIn && commands.eventView);
    EvViewItem->setEnabled(loggedIn && commands.eventView);
    EvPrintBtn->setEnabled(loggedIn && commands.eventPrint);
    EvPrintItem->setEnabled(loggedIn && commands.eventPrint);
    EvSaveBtn->setEnabled(loggedIn && commands.eventSave);
    EvSaveItem->setEnabled(loggedIn && commands.eventSave);
    EvExportItem->setEnabled(loggedIn && commands.eventExport);
}

void TMainForm::focusAfterLogin()
{
    for (QWidget* candidate : std::initializer_list<QWidget*>{Location, NewBtn, LoadBtn, ExBtn}) {
        if (candidate->isEnabled()) {
            candidate->setFocus();
            return;
        }
    }
}

} // namespace kvt::app
