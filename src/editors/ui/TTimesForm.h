#pragma once
// The times editor window (resident): the time settings of the zones, areas, outputs, dialler and
// miscellaneous records on one page. Its Default restores only these times.

#include "editors/TimesEditor.h"
#include "editors/ui/ControlFactory.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

class QGroupBox;

namespace kvt::ui {

class TTimesForm : public FormEditorWindow {
public:
    TTimesForm(const EditorContext& context, QWidget* parent);

protected:
    void activate() override;

private:
    QGroupBox* zonesGroup(QWidget* parent);
    QGroupBox* areasGroup(QWidget* parent);
    QGroupBox* outputsGroup(QWidget* parent);

    TimesEditor editor_;
    BindingTable rows_;
    ControlFactory factory_;
};

} // namespace kvt::ui
