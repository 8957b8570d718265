// The dialogs the main window opens: the editor hub, the file dialog, logins, headings, the
// technician's guide and the About box.
#include "app/TAboutBox.h"
#include "app/TGuideForm.h"
#include "app/TMainForm.h"

#include "database/ui/TFileDlg.h"
#include "editors/ui/TIntermed.h"
#include "link/ui/TfrmHelp.h"
#include "logins/LoginTableStore.h"
#include "logins/ui/THeadings.h"
#include "logins/ui/TfrmPassword.h"
#include "shell/GuideSections.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

namespace kvt::app {
// Runs the window's dialogs modally, most of them as stack objects that are gone once their exec
// returns; the delete dialog alone is built once and kept in a member. Results come back through
// callbacks that mark the site modified or save the login table. The editor hub also rearms the
// protocol after it has closed, however it was closed.
void TMainForm::rearmAfterDialog() { protocol().dialogClosed(); }

void TMainForm::ConfigBtnClick()
{
    // An operator must be logged in, because current_ is dereferenced here. The hub reports a
    // change through the callback, which marks the site as a whole modified.
    ui::TIntermed hub(
        dataModule_, site_.panel, *current_, [this] { site_.detailsModified = true; }, this);
    if (allowed_.print)
        hub.setPrintReport([this](QWidget* parent) { printConfiguration(parent); });
    hub.setDialHelp([this](QWidget* parent) {
        ui::TfrmHelp help(dataModule_, parent);
        help.exec();
    });
    hub.exec();
    rearmAfterDialog();
}

void TMainForm::DeleteItemClick(size_t folder)
{
    // The details come through a callback because this dialog outlives the call: a later opening
    // then gets the site's details as they are at that moment.
    if (!fileDialog_)
        fileDialog_ = std::make_unique<ui::TFileDlg>(
            dataModule_, *database_, site_.panel, [this] { return site_.details; }, this);
    fileDialog_->execute(folder, FileDialogMode::Delete, current_->has(Right::UpdateDefaults));
}

OperatorLogin& TMainForm::currentLoginRecord()
{
    // The operator's record lives in the table's list, which keeps its place while others change.
    for (OperatorLogin& login : logins_.logins())
        if (&login == current_)
            return login;
    // Reached when current_ is null or points outside the table's list, since the match is by
    // address and not by name.
    throw std::logic_error("the operator's login is not in the table");
}

void TMainForm::PasswordsClick(int mode)
{
    ui::TfrmPassword dialog(
        dataModule_, logins_, currentLoginRecord(), static_cast<PasswordDialogMode>(mode),
        [this](const LoginTable& table) { saveLoginTable(*database_, table); }, this);
    dialog.exec();
}

void TMainForm::HeadingsClick()
{
    ui::THeadings dialog(
        dataModule_, logins_, *current_, [this](const LoginTable& table) { saveLoginTable(*database_, table); }, this);
    if (dialog.exec() == QDialog::Accepted)
        showHeadings();
}

void TMainForm::showGuide()
{
    TGuideForm guide(dataModule_, std::string(kGuideTitle), this);
    guide.exec();
}

void TMainForm::AboutClick()
{
    TAboutBox about(dataModule_, this);
    about.exec();
}

} // namespace kvt::app
