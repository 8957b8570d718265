/*
 * Creates a temporary THeadings on a default login table and operator, just to collect its
 * built-in texts.
 */
#include "locale/ui/LocaleUiTexts.h"

#include "locale/ui/THeadings.h"

namespace kvt::ui {

std::vector<FormTexts> localeUiFormTexts(TDMod& dataModule)
{
    LoginTable table;
    const OperatorLogin nobody;
    const THeadings headings(dataModule, table, nobody, {});
    return {headings.builtInTexts()};
}

} // namespace kvt::ui
