#pragma once
// The outputs editor window: eight outputs, their two time-zone masks through the picker, their
// on and off messages, and from the outputs' side the output functions of the three areas.

#include "editors/OutputEditor.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TTimeZones;

class TOutsConfig : public RecordEditorWindow {
public:
    TOutsConfig(const EditorContext& context, TTimeZones& picker, QWidget* parent);

private:
    void basicPage(QWidget& page);
    void paPage(QWidget& page);

    OutputEditor editor_;
    BindingTable areaLists_;
    ControlFactory factory_;
    TTimeZones& picker_;
};

} // namespace kvt::ui
