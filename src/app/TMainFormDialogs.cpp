// The dialogs the main window opens: the editor hub, the file dialog, logins, headings, the link
// settings and the About box.
#include "app/TAboutBox.h"
#include "app/TMainForm.h"

#include "database/ui/TFileDlg.h"
#include "editors/ui/TIntermed.h"
#include "link/RecentLinkUrls.h"
#include "link/ui/SourceDevices.h"
#include "link/ui/TComPrtOpt.h"
#include "link/ui/TDialerParametersForm.h"
#include "link/ui/TModemForm.h"
#include "link/ui/TfrmHelp.h"
#include "logins/LoginTableStore.h"
#include "logins/ui/THeadings.h"
#include "logins/ui/TfrmPassword.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

namespace kvt::app {
void TMainForm::rearmAfterDialog() { protocol_->dialogClosed(); }

void TMainForm::ConfigBtnClick()
{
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

void TMainForm::SourceClick()
{
    ui::TComPrtOpt dialog(dataModule_, link_->settings().port, ui::TComPrtOpt::testPorts(), services_.extraSources,
                          this);
    dialog.setRecentAddresses(readRecentLinkUrls(services_.settings));
    dialog.setOverriddenDevice(link_->overriddenDevice());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const auto selection = dialog.selection()) {
        if (auto failure = applySourceSelection(*link_, *selection))
            statusPanels_[2]->setText(QString::fromStdString(*failure));
    }
    showLinkStatus(link_->status());
    applyConnectionCommands(protocol_->commands());
}

void TMainForm::ModemClick()
{
    ui::TModemForm dialog(dataModule_, link_->settings().modem, this);
    if (dialog.exec() == QDialog::Accepted)
        link_->changeModemInfo(dialog.modemInfo());
}

void TMainForm::DiallerClick()
{
    ui::TDialerParametersForm dialog(dataModule_, link_->settings().dialer, this);
    if (dialog.exec() == QDialog::Accepted)
        link_->changeDialerSettings(dialog.settings());
}

void TMainForm::AboutClick()
{
    TAboutBox about(dataModule_, this);
    about.exec();
}

} // namespace kvt::app
