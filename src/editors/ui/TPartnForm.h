#pragma once
// The areas editor window: three areas over six pages, with the 8 x 14 matrix of the area's
// output functions and the keypads whose Arm and Stay keys are active. Each page is built in a
// file of its own (TPartnForm*Page.cpp).

#include "editors/AreaEditor.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TTimeZones;

class TPartnForm : public RecordEditorWindow {
public:
    TPartnForm(const EditorContext& context, TTimeZones& picker, QWidget* parent);

private:
    void basicPage(QWidget& page);
    void timesPage(QWidget& page);
    void outputsPage(QWidget& page);
    void keypadsPage(QWidget& page);
    void paPage(QWidget& page);
    void diallerPage(QWidget& page);

    AreaEditor editor_;
    ControlFactory factory_;
    TTimeZones& picker_;
};

} // namespace kvt::ui
