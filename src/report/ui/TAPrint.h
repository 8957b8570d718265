#pragma once
// The print form (section "PRINTING"): it shows nothing and only holds the report's fourteen
// caption lists ("MiscPrnt.Items" ... "DialPrnt.Items", "PList.Items"), so that they are
// translated with the other form texts. Before each print they are restored from the active
// language file.

#include "locale/FormTexts.h"
#include "report/ReportCaptions.h"
#include "ui/TDMod.h"

namespace kvt::ui {

class TAPrint {
public:
    static constexpr const char* kTextSection = "PRINTING";

    explicit TAPrint(TDMod& dataModule);

    // The built-in lists (what the English language file holds).
    const FormTexts& builtInTexts() const { return builtIn_; }
    // The lists of the active language file, where it has them, over the built-in ones; they are
    // written back, so that the language file ends up complete.
    ReportCaptions reloadCaptions();

    // "MiscPrnt.Items": the list's name in the language file.
    static std::string listKey(size_t list);

private:
    TDMod& dataModule_;
    FormTexts builtIn_;
};

} // namespace kvt::ui
