#include "editors/FormEditor.h"

#include "editors/RecordEditor.h"

namespace kvt {

FormEditor::FormEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login)
    : panel_(panel), view_(view), login_(login)
{
}

void FormEditor::FormActivate()
{
    view_.setWindowCaption(view_.caption(control::kForm));
    view_.setEnabled(control::kDefaultBtn, mayChange());
    // Nothing typed would be stored: the window says so rather than taking it.
    view_.setReadOnly(!mayChange());
    prepare();
    fill();
}

void FormEditor::DoneBtnClick()
{
    if (mayChange())
        store();
}

void FormEditor::DefaultBtnClick()
{
    if (!mayChange())
        return;
    restoreDefaults();
    fill();
}

} // namespace kvt
