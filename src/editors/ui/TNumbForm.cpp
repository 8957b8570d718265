/*
 * Builds two record windows, one for phone numbers and one for scenes. Both follow the same path:
 * controls from factory_ are laid out in a body widget, which buildFrame then joins to editor_.
 * The phone number window adds a help button beside the number and a check that runs through
 * editor_.
 */
#include "editors/ui/TNumbForm.h"

#include "editors/ui/DialHelpButton.h"
#include "editors/ui/EntryField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {

TNumbForm::TNumbForm(const EditorContext& context, QWidget* parent)
    : RecordEditorWindow(context.dataModule, number_editor::texts(), parent),
      editor_(context.panel, view(), context.login), factory_({&number_editor::bindings()}, number_editor::texts())
{
    // Set before the factory is asked for NumbMode further down, so that the control is made with
    // two columns.
    factory_.setColumns("NumbMode", 2);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* number = new QWidget(body);
    auto* numberLayout = new QHBoxLayout(number);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    auto* field = new QWidget(number);
    layOutGrid(*field, factory_, {"Number"});
    numberLayout->addWidget(field, 1);
    // Takes the dial help held by the context at this moment, so the help has to be set before the
    // window is created.
    numberLayout->addWidget(dialHelpButton(*this, number, context.dialHelp));
    layout->addWidget(number);
    auto* columns = new QHBoxLayout;
    columns->addWidget(factory_.control("NumbMode", body), 1);
    auto* options = new QWidget(body);
    layOutGrid(*options, factory_,
               {"NumbProg", "NumbBlind", "CIDGrps", "NumbRest", "NumbTest", "ChkPrefix", "cbKissoff"});
    columns->addWidget(options);
    layout->addLayout(columns);
    // The form's spare box edits nothing and is never shown.
    auto* spare = new QCheckBox(body);
    spare->setObjectName("spare");
    spare->hide();
    buildFrame(editor_, factory_, body);

    // The field must already exist below this window, as findChild's result is used without a null
    // test; body gets no parent when it is made, so the lookup waits until after buildFrame. The
    // lambda uses editor_ through this, so it must not be called once the window is gone.
    findChild<EntryField*>("Number")->setExtraCheck([this] { return editor_.NumberUserValidation(); });
}

// Needs no step after buildFrame, as neither of its two fields gets an extra check.
TScenForm::TScenForm(const EditorContext& context, QWidget* parent)
    : RecordEditorWindow(context.dataModule, scene_editor::texts(), parent),
      editor_(context.panel, view(), context.login), factory_({&scene_editor::bindings()}, scene_editor::texts())
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* fields = new QWidget(body);
    layOutGrid(*fields, factory_, {"Scene", "Trys"});
    layout->addWidget(fields);
    layout->addStretch(1);
    buildFrame(editor_, factory_, body);
}

} // namespace kvt::ui
