/*
 * Builds both monitor windows without a protocol, so neither registers with a panel, and returns
 * their built-in texts, real-time first.
 */
#include "monitor/ui/MonitorUiTexts.h"

#include "monitor/ui/TKeyMonForm.h"
#include "monitor/ui/TRealForm.h"

namespace kvt::ui {

std::vector<FormTexts> monitorUiFormTexts(TDMod& dataModule)
{
    const TRealForm realTime(dataModule, nullptr, OperatorRights{});
    const TKeyMonForm keypads(dataModule, nullptr);
    return {realTime.builtInTexts(), keypads.builtInTexts()};
}

} // namespace kvt::ui
