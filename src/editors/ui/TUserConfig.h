#pragma once
// The users editor window: 50 users and the installer, with the time-zone picker for a user's
// mask and the installer code check when the code field is left.

#include "editors/UserEditor.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TTimeZones;

class TUserConfig : public RecordEditorWindow {
public:
    TUserConfig(const EditorContext& context, TTimeZones& picker, QWidget* parent);

private:
    void TZBtnClick();

    UserEditor editor_;
    ControlFactory factory_;
    TTimeZones& picker_;
};

} // namespace kvt::ui
