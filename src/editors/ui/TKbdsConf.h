#pragma once
// The keypads editor window: eight keypads, their keys and beeps, and from the keypads' side the
// Arm and Stay key masks of the three areas (only the displayed keypad's bit).

#include "editors/KeypadEditor.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TKbdsConf : public RecordEditorWindow {
public:
    TKbdsConf(const EditorContext& context, QWidget* parent);

private:
    void basicPage(QWidget& page);

    KeypadEditor editor_;
    BindingTable areaBoxes_;
    ControlFactory factory_;
};

} // namespace kvt::ui
