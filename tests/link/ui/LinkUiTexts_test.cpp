// What the link's dialogs give the English language file: one section per dialog with its
// captions, as built, whatever the active language file says.

#include "support/DialogTest.h"

#include "link/ui/LinkUiTexts.h"

namespace kvt::test {
namespace {

class LinkUiTexts : public DialogTest {};

TEST_F(LinkUiTexts, EveryDialogGivesItsSectionWithCaptions)
{
    const auto sections = builtInSections(&ui::linkUiFormTexts, "[SOURCE]\nDoneBtn.Caption=Fertig\n");
    expectTexts(sections, {
                              {"SOURCE", "ComPrtOpt.Caption", "Communications Source"},
                              {"SOURCE", "ModemLab.Caption", "Modem via COM"},
                              {"SOURCE", "DoneBtn.Caption", "Done"},
                              {"MODEM COMMANDS", "CarrierLab.Caption", "No Carrier"},
                              {"MODEM COMMANDS", "ReturnCodesGrp.Caption", "Return Codes"},
                              {"DIALING CONFIG", "AbortNoDialTone.Caption", "Abort on NO DIALTONE"},
                              {"TfrmHelp", "EqualsLab.Caption", "5 sec Pause"},
                              {"DIAL PROGRESS", "NumberLab.Caption", "Number"},
                          });
}

} // namespace
} // namespace kvt::test
