/*
 * Builds both login dialogs, unshown, on an empty table with no save callback, and returns their
 * built-in texts, the password dialog's first.
 */
#include "logins/ui/LoginsUiTexts.h"

#include "logins/ui/THeadings.h"
#include "logins/ui/TfrmPassword.h"

namespace kvt::ui {

std::vector<FormTexts> loginsUiFormTexts(TDMod& dataModule)
{
    LoginTable table;
    OperatorLogin nobody;
    const TfrmPassword password(dataModule, table, nobody, PasswordDialogMode::ChangeOwn, {});
    const THeadings headings(dataModule, table, nobody, {});
    return {password.builtInTexts(), headings.builtInTexts()};
}

} // namespace kvt::ui
