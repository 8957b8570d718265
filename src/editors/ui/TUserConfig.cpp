/*
 * Assembles the user window from the code field, the check boxes, the time-zone button and a
 * two-box group, then wires up the button and the code field. The picker is shared and held by
 * reference, so it must outlive this window.
 */
#include "editors/ui/TUserConfig.h"

#include "editors/ui/EntryField.h"
#include "editors/ui/TTimeZones.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {

TUserConfig::TUserConfig(const EditorContext& context, TTimeZones& picker, QWidget* parent)
    : RecordEditorWindow(context.dataModule, user_editor::texts(), parent),
      editor_(context.panel, view(), context.login), factory_({&user_editor::bindings()}, user_editor::texts()),
      picker_(picker)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* code = new QWidget(body);
    layOutGrid(*code, factory_, {"UserCode"});
    layout->addWidget(code);

    auto* options = new QWidget(body);
    std::vector<Cell> boxes;
    // The boxes are taken from the binding table by kind, in table order, so a check binding added
    // there appears here without a change to this code.
    for (const ControlBinding& b : user_editor::userOnlyBindings())
        if (b.kind == ControlKind::Check)
            boxes.emplace_back(b.control);
    layOutGrid(*options, factory_, boxes, 2);
    layout->addWidget(options);

    QPushButton* tz = button(std::string(user_editor::kTimeZoneButton), body);
    layout->addWidget(tz);
    layout->addWidget(groupOf(std::string(user_editor::kFourTwoGroup), body, factory_, {"UsArm", "UsDis"}, 2));
    layout->addStretch(1);
    buildFrame(editor_, factory_, body);

    connect(tz, &QPushButton::clicked, this, [this] { TZBtnClick(); });
    // The field is found by name, which needs the finished frame.
    findChild<EntryField*>("UserCode")->setExtraCheck([this] { return editor_.UserCodeUserValidation(); });
}

// The mask goes by reference into the editor's private data, and the picker writes it only on OK.
void TUserConfig::TZBtnClick() { picker_.PickTimeZones(editor_.privateMask(0)); }

} // namespace kvt::ui
