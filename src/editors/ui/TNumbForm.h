#pragma once
// The phone numbers and scenarios editor windows. The number is checked when its field is left.

#include "editors/NumberEditor.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TNumbForm : public RecordEditorWindow {
public:
    TNumbForm(const EditorContext& context, QWidget* parent);

private:
    NumberEditor editor_;
    ControlFactory factory_;
};

class TScenForm : public RecordEditorWindow {
public:
    TScenForm(const EditorContext& context, QWidget* parent);

private:
    SceneEditor editor_;
    ControlFactory factory_;
};

} // namespace kvt::ui
