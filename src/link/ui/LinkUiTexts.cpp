/*
 * Constructs each form with default or empty arguments just to collect its built-in texts; the
 * forms are destroyed on return. The texts come back in the order source, modem, dialer, help,
 * progress.
 */
#include "link/ui/LinkUiTexts.h"

#include "link/ui/TComPrtOpt.h"
#include "link/ui/TDialProgress.h"
#include "link/ui/TDialerParametersForm.h"
#include "link/ui/TModemForm.h"
#include "link/ui/TfrmHelp.h"

namespace kvt::ui {

std::vector<FormTexts> linkUiFormTexts(TDMod& dataModule)
{
    const TComPrtOpt source(dataModule, PortSettings{}, {});
    const TModemForm modem(dataModule, defaultModemInfo());
    const TDialerParametersForm dialer(dataModule, DialerSettings{});
    const TfrmHelp help(dataModule);
    const TDialProgress progress(dataModule, {}, {});
    return {source.builtInTexts(), modem.builtInTexts(), dialer.builtInTexts(), help.builtInTexts(),
            progress.builtInTexts()};
}

} // namespace kvt::ui
