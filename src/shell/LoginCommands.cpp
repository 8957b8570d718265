/*
 * Turns an operator's rights into the flags that enable commands and fields. Some flags need any
 * one of several rights, others one right or two together. Import and export build on the load and
 * save flags, so those have to be set first.
 */
#include "shell/LoginCommands.h"

#include <initializer_list>

namespace kvt {
namespace {

bool anyOf(const OperatorLogin& login, std::initializer_list<Right> rights)
{
    for (const Right right : rights) {
        if (login.has(right))
            return true;
    }
    return false;
}

} // namespace

LoginCommands loginCommands(const OperatorLogin& login)
{
    using R = Right;
    // The members start as false, so a command added to the struct but not set here stays
    // disabled.
    LoginCommands c;
    c.load = anyOf(login, {R::ViewConfiguration, R::ChangeConfiguration});
    c.edit = c.load;
    c.newSite = anyOf(login, {R::UploadToPanel, R::ChangeConfiguration});
    c.save = anyOf(login, {R::UploadToPanel, R::DownloadFromPanel, R::ChangeConfiguration, R::UpdateDefaults});
    c.deleteConfig = login.has(R::DeleteConfiguration);
    c.print = login.has(R::PrintConfiguration);
    // ViewConfiguration with ImportExportConfig is enough for import but not for export, because
    // viewing is not among the rights that enable save.
    c.importConfig = c.load && login.has(R::ImportExportConfig);
    c.exportConfig = c.save && login.has(R::ImportExportConfig);
    c.printerSetup = anyOf(login, {R::PrintEvents, R::PrintConfiguration});
    c.eventsLoad = login.has(R::GetEvents);
    c.eventsDelete = login.has(R::DeleteEvents);
    c.eventsImport = login.has(R::GetEvents) && login.has(R::ImportExportEvents);
    c.changeHeadings = anyOf(login, {R::ChangeProductName, R::ChangeCompanyName});
    c.passwordsCreateEdit = login.has(R::CreateModifyLogins);
    c.communicationsMenu = login.has(R::ChangeCommsInfo);
    c.location = login.has(R::ChangeConfiguration);
    c.phone = anyOf(login, {R::ChangeConfiguration, R::InitiateCommunications});
    c.securityCode = login.has(R::ChangePanelId);
    c.connection = login.has(R::InitiateCommunications);
    return c;
}

} // namespace kvt
