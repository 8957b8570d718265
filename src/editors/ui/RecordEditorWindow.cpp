/*
 * Two window frames are built here, one for editors that step through records and one for editors
 * without navigation. buildFrame must run before the window is shown, because the button handlers
 * and activate() work through the editor pointer it sets. Previous, Next and OK first ask
 * entriesAcceptable() and do nothing further when a field refuses its value; Default and Cancel
 * skip that question. In the record frame recordShown() follows each change of the displayed
 * record, so derived windows can redraw.
 */
#include "editors/ui/RecordEditorWindow.h"

#include "editors/FormEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvt::ui {
namespace {

// Buttons in their tab order: the record buttons, then OK and Cancel.
QHBoxLayout* buttonRow(const std::vector<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

void keepCancelFromTakingFocusByMouse(QPushButton* cancel)
{
    // A click on Cancel leaves a half-typed field without its check: nothing is stored anyway.
    cancel->setFocusPolicy(Qt::TabFocus);
}

} // namespace

RecordEditorWindow::RecordEditorWindow(TDMod& dataModule, const FormTexts& builtIn, QWidget* parent)
    : EditorWindow(dataModule, builtIn, parent)
{
}

void RecordEditorWindow::buildFrame(RecordEditor& editor, const ControlFactory& factory, QWidget* body)
{
    // Not owned: the editor must live as long as the buttons can be clicked.
    editor_ = &editor;
    const RecordEditorSpec& spec = editor.spec();
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    QLabel* recordLabel = namedLabel(std::string(spec.labelControl), this);
    QFont bold = recordLabel->font();
    bold.setBold(true);
    recordLabel->setFont(bold);
    recordLabel->setMinimumWidth(110);
    QWidget* description = factory.control(spec.descriptionControl, this);
    // A shortcut letter in the label's text moves the focus to its buddy, the description.
    recordLabel->setBuddy(description);
    top->addWidget(recordLabel);
    top->addWidget(description, 1);
    layout->addLayout(top);
    body->setParent(this);
    layout->addWidget(body, 1);

    // Qt's default tab order follows creation, so these five are created in the order of the row.
    QPushButton* prev = button("PrevBtn", this);
    QPushButton* next = button("NextBtn", this);
    QPushButton* defaults = button("DefaultBtn", this);
    QPushButton* ok = button("DoneBtn", this);
    QPushButton* cancel = button("CancelBtn", this);
    keepCancelFromTakingFocusByMouse(cancel);
    layout->addLayout(buttonRow({prev, next, defaults, ok, cancel}));

    connect(prev, &QPushButton::clicked, this, [this] { navigate(&RecordEditor::PrevBtnClick); });
    connect(next, &QPushButton::clicked, this, [this] { navigate(&RecordEditor::NextBtnClick); });
    connect(defaults, &QPushButton::clicked, this, [this] {
        editor_->DefaultBtnClick();
        recordShown();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // On refusal the window stays open and the core is not told of the click.
        if (!entriesAcceptable())
            return;
        editor_->DoneBtnClick();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        // The core hears of the cancel before the dialog closes.
        editor_->CancelBtnClick();
        reject();
    });
    addReadOnlyLine();
    // Runs last because it works on the named widgets, which must all exist by then.
    finishTexts();
}

// `step` is the core's handler for Previous or Next. A refused entry keeps the present record on
// display, and recordShown() is not called.
void RecordEditorWindow::navigate(void (RecordEditor::*step)())
{
    if (!entriesAcceptable())
        return;
    (editor_->*step)();
    recordShown();
}

// Runs at each showing, so a window shown again starts at startIndex() and not at the record it
// was left on.
void RecordEditorWindow::activate()
{
    editor_->FormActivate(startIndex());
    recordShown();
}

void FormEditorWindow::buildFrame(FormEditor& editor, QWidget* body)
{
    editor_ = &editor;
    auto* layout = new QVBoxLayout(this);
    body->setParent(this);
    layout->addWidget(body, 1);
    // Created in the row's order, which is their tab order.
    QPushButton* defaults = button("DefaultBtn", this);
    QPushButton* ok = button("DoneBtn", this);
    QPushButton* cancel = button("CancelBtn", this);
    keepCancelFromTakingFocusByMouse(cancel);
    layout->addLayout(buttonRow({defaults, ok, cancel}));
    connect(defaults, &QPushButton::clicked, this, [this] { editor_->DefaultBtnClick(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!entriesAcceptable())
            return;
        editor_->DoneBtnClick();
        accept();
    });
    // Unlike the record frame, this one closes without a call to the core.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    addReadOnlyLine();
    finishTexts();
}

void FormEditorWindow::activate() { editor_->FormActivate(); }

} // namespace kvt::ui
