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
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the password field submits, as Enter does.
    if (watched == PwordEntry && event->type() == QEvent::MouseButtonPress && current_ == nullptr && started_)
        QTimer::singleShot(0, this, [this] { PwordEntrySubmit(); });
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::prepareLoginPrompt()
{
    prompt_ = LoginPrompt({messageText(MainMessage::LoggedOn), messageText(MainMessage::StrikeThree),
                           messageText(MainMessage::IncorrectLogin), messageText(MainMessage::LoginNotRecognised),
                           messageText(MainMessage::FirstAttemptFailed)});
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
        // Once a run, in the background: what colleagues did comes down before the first Load.
        if (!synchronisedAtStart_) {
            synchronisedAtStart_ = true;
            startSynchronisation(false);
        }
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

void TMainForm::LogOffClick()
{
    if (!askToSaveFirst())
        return;
    // The next operator starts without a connection the last one opened.
    if (protocol().commands().hangup)
        link_->hangup();
    current_ = nullptr;
    allowed_ = {};
    protocol().setRights(OperatorRights());
    for (QAction* recent : MenuMRU->actions())
        if (recent->property("recent").isValid())
            recent->setEnabled(false);
    applyCommands(protocol().commands());
    LoginEntry->clear();
    PwordEntry->clear();
    loginPanel_->show();
    statusPanels_[2]->setText(QString::fromStdString(noteText(MainNote::LoggedOff)));
    // A fresh prompt: three strikes again, as at start-up.
    prepareLoginPrompt();
}

void TMainForm::applyRights()
{
    static_cast<LoginCommands&>(allowed_) = loginCommands(*current_);
    allowed_.history = historyAllowed();
    allowed_.synchronise = synchroniseAllowed();
    for (QAction* recent : MenuMRU->actions())
        if (recent->property("recent").isValid())
            recent->setEnabled(true);
    protocol().setRights(OperatorRights(current_->Rights));
    applyCommands(protocol().commands());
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
