/*
 * Holds the captions of the configuration hub and gathers the texts of all the editors into one
 * list. Each set of texts stays with its own editor and is reached through that editor's texts()
 * function, so the list holds only addresses. Calling allEditorTexts() therefore also builds any
 * set that is made on first use, such as those of the hub and the dialler.
 */
#include "editors/EditorTexts.h"

#include "editors/AreaEditor.h"
#include "editors/DialEditor.h"
#include "editors/KeypadEditor.h"
#include "editors/MessageUsage.h"
#include "editors/MiscEditor.h"
#include "editors/NumberEditor.h"
#include "editors/OutputEditor.h"
#include "editors/RadioEditor.h"
#include "editors/TimeZoneEditor.h"
#include "editors/TimeZonePicker.h"
#include "editors/TimesEditor.h"
#include "editors/UserEditor.h"
#include "editors/ZoneEditor.h"

namespace kvt {

namespace editor_hub {

const FormTexts& texts()
{
    // The last two arguments are empty because the hub has only buttons, with no item lists and no
    // bound fields. Every caption must therefore be written out here.
    static const FormTexts form = buildFormTexts("INTERMEDIATE",
                                                 {{"Form", "Configuration"},
                                                  {"UserBtn", "Users"},
                                                  {"ZoneBtn", "Zones (Inputs)"},
                                                  {"PartnBtn", "Areas (Partitions)"},
                                                  {"OutsBtn", "Outputs"},
                                                  {"KbdBtn", "Keypads"},
                                                  {"MsgBtn", "Audio Messages"},
                                                  {"TZoneBtn", "Time Zones"},
                                                  {"RadioBtn", "Radio Sensors"},
                                                  {"PendBtn", "Pendants"},
                                                  {"TimesBtn", "Times"},
                                                  {"PhoneBtn", "Phone Numbers"},
                                                  {"SceneBtn", "Scenarios"},
                                                  {"DialBtn", "Dialler"},
                                                  {"MiscBtn", "Miscellaneous"},
                                                  {"PrintBtn", "Print"},
                                                  {"DoneBtn", "Done"}},
                                                 {}, {});
    return form;
}

} // namespace editor_hub

// The caller gets a new vector but does not own what it points to, and must not delete the
// entries. A new editor's texts have to be added by hand, or users of this list will not see that
// section.
std::vector<const FormTexts*> allEditorTexts()
{
    return {
        &editor_hub::texts(),   &time_zone_picker::texts(), &user_editor::texts(),    &zone_editor::texts(),
        &area_editor::texts(),  &output_editor::texts(),    &keypad_editor::texts(),  &time_zone_editor::texts(),
        &times_editor::texts(), &radio_editor::texts(),     &pendant_editor::texts(), &number_editor::texts(),
        &scene_editor::texts(), &dial_editor::texts(),      &misc_editor::texts(),    &message_window::texts(),
    };
}

} // namespace kvt
