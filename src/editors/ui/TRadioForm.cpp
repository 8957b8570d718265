/*
 * Builds the contents of the two windows. Each constructor fills a new body widget with controls
 * its own factory makes by name from one binding table, then passes the body to buildFrame, which
 * gets the editor as well. The editors are constructed on view(), so the window base has to be
 * initialised before them. Both windows place the same read-only code label.
 */
#include "editors/ui/TRadioForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

QLabel* codeLabel(QWidget* parent)
{
    QLabel* code = namedLabel("CodeMsg", parent);
    // The text can be selected with the mouse and so copied, yet not typed over.
    code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    code->setFrameShape(QFrame::StyledPanel);
    return code;
}

} // namespace

TRadioForm::TRadioForm(const EditorContext& context, QWidget* parent)
    : RecordEditorWindow(context.dataModule, radio_editor::texts(), parent),
      editor_(context.panel, view(), context.login), factory_({&radio_editor::bindings()}, radio_editor::texts())
{
    // The column count is given before control() is asked for the group below.
    factory_.setColumns("OptsGrp", 3);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(factory_.control("OptsGrp", body));
    layout->addWidget(codeLabel(body));
    layout->addStretch(1);
    buildFrame(editor_, factory_, body);
}

TPendForm::TPendForm(const EditorContext& context, QWidget* parent)
    : RecordEditorWindow(context.dataModule, pendant_editor::texts(), parent),
      editor_(context.panel, view(), context.login), factory_({&pendant_editor::bindings()}, pendant_editor::texts())
{
    factory_.setColumns("GrpMode", 4);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(codeLabel(body));
    layout->addWidget(factory_.control("GrpMode", body));
    auto* options = new QWidget(body);
    layOutGrid(*options, factory_,
               {"InA", "InB", "InC", "Set", "Unset", "MonOn", "MonOff", "Dissd", "CtrlOn", "CtrlOff", "OutsOn",
                "OutsOff", "ImmPan", "DlyPan"},
               3);
    // Fourteen options in three columns take five rows, the last holding two.
    layout->addWidget(options);
    auto* outputs = new QWidget(body);
    // The outputs bypass layOutGrid so that their shared label and the boxes stand in one row,
    // with the stretch keeping them to the left.
    auto* outputsLayout = new QHBoxLayout(outputs);
    outputsLayout->addWidget(namedLabel("OutsLab", outputs));
    for (const Cell& cell : numbered("Out", 1, 8))
        outputsLayout->addWidget(factory_.control(cell.control, outputs));
    outputsLayout->addStretch();
    layout->addWidget(outputs);
    layout->addWidget(groupOf("FourTwoGrp", body, factory_, {"PenArm", "PenDis"}, 2));
    layout->addStretch(1);
    buildFrame(editor_, factory_, body);
}

} // namespace kvt::ui
