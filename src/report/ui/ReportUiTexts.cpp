/*
 * Builds both report forms just to copy out their built-in texts, dialog first, then caption
 * lists.
 */
#include "report/ui/ReportUiTexts.h"

#include "report/ui/TAPrint.h"
#include "report/ui/TPSel.h"

namespace kvt::ui {

std::vector<FormTexts> reportUiFormTexts(TDMod& dataModule)
{
    const TPSel selection(dataModule);
    const TAPrint printForm(dataModule);
    return {selection.builtInTexts(), printForm.builtInTexts()};
}

} // namespace kvt::ui
