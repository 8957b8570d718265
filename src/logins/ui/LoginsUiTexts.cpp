#include "logins/ui/LoginsUiTexts.h"

#include "logins/ui/TfrmPassword.h"

namespace kvt::ui {

std::vector<FormTexts> loginsUiFormTexts(TDMod& dataModule)
{
    LoginTable table;
    OperatorLogin nobody;
    const TfrmPassword password(dataModule, table, nobody, PasswordDialogMode::ChangeOwn, {});
    return {password.builtInTexts()};
}

} // namespace kvt::ui
