#include "database/ui/DatabaseUiTexts.h"

#include "database/MemoryFile.h"
#include "database/ui/TFileDlg.h"

namespace kvt::ui {

std::vector<FormTexts> databaseUiFormTexts(TDMod& dataModule)
{
    // A database in memory: the dialog needs one to exist, not to show.
    auto database = CustomerDatabase::createOn(std::make_unique<MemoryFile>(), [] { return 0.0; });
    PanelDefinition panel;
    const TFileDlg fileDialog(dataModule, *database, panel, {});
    return {fileDialog.builtInTexts()};
}

} // namespace kvt::ui
