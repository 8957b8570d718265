#pragma once
// The miscellaneous editor window: the one miscellaneous record and the site notes. A changed memo
// marks the site details modified (the stores' unchanged test ignores the notes).

#include "editors/MiscEditor.h"
#include "editors/ui/ControlFactory.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TMiscForm : public FormEditorWindow {
public:
    // `siteDetailsModified` sets the main window's site-details modified flag.
    TMiscForm(const EditorContext& context, std::function<void()> siteDetailsModified, QWidget* parent);

private:
    void basicPage(QWidget& page);
    void paPage(QWidget& page);
    void notesPage(QWidget& page);

    MiscEditor editor_;
    ControlFactory factory_;
};

} // namespace kvt::ui
