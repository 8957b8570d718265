#pragma once
// The zones editor window: the source decides what a zone shows (the core's rules), over three
// pages "Basic Information", "PA Message" and "Dialler Options".

#include "editors/ZoneEditor.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TZoneForm : public RecordEditorWindow {
public:
    TZoneForm(const EditorContext& context, QWidget* parent);

private:
    QWidget* basicPage(QWidget& page);
    QWidget* paPage(QWidget& page);
    QWidget* diallerPage(QWidget& page);

    ZoneEditor editor_;
    ControlFactory factory_;
};

} // namespace kvt::ui
