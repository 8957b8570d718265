#pragma once
// The radio devices and pendants editor windows: their type, their options and the learnt code
// shown read-only in `CodeMsg`.

#include "editors/RadioEditor.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TRadioForm : public RecordEditorWindow {
public:
    TRadioForm(const EditorContext& context, QWidget* parent);

private:
    RadioEditor editor_;
    ControlFactory factory_;
};

class TPendForm : public RecordEditorWindow {
public:
    TPendForm(const EditorContext& context, QWidget* parent);

private:
    PendantEditor editor_;
    ControlFactory factory_;
};

} // namespace kvt::ui
