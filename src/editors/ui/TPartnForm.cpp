/*
 * Assembles the area window: the constructor makes a tab book, lets one method fill each page, and
 * passes the body to the frame with editor_ and factory_.
 */
#include "editors/ui/TPartnForm.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace kvt::ui {

// picker_ is kept as a reference, not owned, so the picker has to outlive this window.
TPartnForm::TPartnForm(const EditorContext& context, TTimeZones& picker, QWidget* parent)
    : RecordEditorWindow(context.dataModule, area_editor::texts(), parent),
      editor_(context.panel, view(), context.login), factory_({&area_editor::bindings()}, area_editor::texts()),
      picker_(picker)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    QTabWidget* tabs = notebook("PartnNotes", body);
    basicPage(*addPage(*tabs, "BasicPage"));
    timesPage(*addPage(*tabs, "TimesPage"));
    outputsPage(*addPage(*tabs, "OutputsPage"));
    keypadsPage(*addPage(*tabs, "KeypadsPage"));
    paPage(*addPage(*tabs, "PaPage"));
    diallerPage(*addPage(*tabs, "DialPage"));
    layout->addWidget(tabs);
    buildFrame(editor_, factory_, body);
}

} // namespace kvt::ui
