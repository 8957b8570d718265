#include "editors/ui/EditorWindowTexts.h"

#include "editors/ui/TIntermed.h"
#include "editors/ui/TTZConfig.h"
#include "editors/ui/TTimeZones.h"
#include "editors/ui/TTimesForm.h"

#include <QDialog>

namespace kvt::ui {
namespace {

// The hub's buttons in the order of the language file's sections.
constexpr const char* kEditorButtons[] = {"UserBtn",  "ZoneBtn",  "PartnBtn", "OutsBtn",  "KbdBtn",
                                          "TZoneBtn", "RadioBtn", "PendBtn",  "PhoneBtn", "SceneBtn",
                                          "DialBtn",  "MiscBtn",  "MsgBtn"};

} // namespace

std::vector<FormTexts> editorWindowTexts(TDMod& dataModule)
{
    // The windows are built over a site of their own: nothing is shown or stored.
    PanelDefinition panel;
    panel.SetAllDefaults(true);
    const OperatorLogin login;
    TIntermed hub(dataModule, panel, login, {}, nullptr);
    std::vector<FormTexts> texts{hub.formTexts(), hub.picker().formTexts()};
    for (const char* button : kEditorButtons) {
        std::unique_ptr<QDialog> editor = hub.createEditor(button);
        texts.push_back(dynamic_cast<EditorWindow&>(*editor).formTexts());
        if (std::string_view(button) == "TZoneBtn")
            texts.push_back(hub.timesForm().formTexts());
    }
    return texts;
}

} // namespace kvt::ui
