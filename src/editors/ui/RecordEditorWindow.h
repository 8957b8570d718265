#pragma once
// The frame every record editor shares: the record label beside the description edit at the top,
// the editor's own controls below, and the buttons Previous, Next, Default, OK and Cancel wired to
// the core's RecordEditor. Escape is Cancel; nothing is stored while an edited field refuses its
// value.

#include "editors/FormEditor.h"
#include "editors/RecordEditor.h"
#include "editors/ui/ControlFactory.h"
#include "editors/ui/EditorWindow.h"

namespace kvt::ui {

class RecordEditorWindow : public EditorWindow {
protected:
    RecordEditorWindow(TDMod& dataModule, const FormTexts& builtIn, QWidget* parent);

    // Builds the frame around `body` for `editor` (constructed by the derived window over
    // view()), then finishes the texts. `factory` creates the description edit.
    void buildFrame(RecordEditor& editor, const ControlFactory& factory, QWidget* body);

    // The record the window opens at (the time-zone editor's may be another).
    virtual size_t startIndex() const { return 0; }
    void activate() override;
    // After each record was shown (opening, Previous, Next, Default): window-only drawing.
    virtual void recordShown() {}

    RecordEditor& editor() { return *editor_; }

private:
    void navigate(void (RecordEditor::*step)());

    RecordEditor* editor_ = nullptr;
};

// The frame of the editors without navigation (dialler, miscellaneous, times): the controls and
// the buttons OK, Default and Cancel.
class FormEditorWindow : public EditorWindow {
protected:
    using EditorWindow::EditorWindow;
    void buildFrame(FormEditor& editor, QWidget* body);
    void activate() override;

private:
    FormEditor* editor_ = nullptr;
};

} // namespace kvt::ui
