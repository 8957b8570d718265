#include "history/ui/HistoryWindowTexts.h"

#include "history/ui/THistoryForm.h"

#include <QTemporaryDir>

namespace kvt::ui {

FormTexts historyWindowTexts(TDMod& dataModule)
{
    // An empty history of its own, so that collecting texts leaves no file in the data folder.
    const QTemporaryDir scratch;
    SiteHistory history(std::filesystem::path(scratch.path().toStdString()));
    SiteDetails details;
    PanelDefinition panel;
    const OperatorLogin nobody;
    const THistoryForm window(dataModule, history, nobody, {details, panel, {}}, {});
    return window.builtInTexts();
}

} // namespace kvt::ui
