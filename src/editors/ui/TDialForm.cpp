/*
 * Assembles the dialler window: the constructor makes a tab book, passes each new page to the
 * method that fills it, then hands the finished body and editor_ to the frame.
 */
#include "editors/ui/TDialForm.h"

#include "editors/ui/EntryField.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace kvt::ui {

TDialForm::TDialForm(const EditorContext& context, QWidget* parent)
    : FormEditorWindow(context.dataModule, dial_editor::texts(), parent), editor_(context.panel, view(), context.login),
      factory_({&dial_editor::bindings()}, dial_editor::texts())
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    QTabWidget* tabs = notebook("Basic", body);
    modePage(*addPage(*tabs, "ModePage"));
    optionsPage(*addPage(*tabs, "OptionsPage"));
    miscPage(*addPage(*tabs, "MiscPage"), context.dialHelp);
    scenesPage(*addPage(*tabs, "ScenesPage"));
    audioPage(*addPage(*tabs, "AudioPage"));
    fourTwoPage(*addPage(*tabs, "FourTwoPage"));
    layout->addWidget(tabs);
    buildFrame(editor_, body);

    // miscPage makes Number, and findChild's result is used without a null test, so this has to
    // follow the page calls and buildFrame.
    findChild<EntryField*>("Number")->setExtraCheck([this] { return editor_.NumberUserValidation(); });
}

} // namespace kvt::ui
