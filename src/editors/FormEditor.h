#pragma once
// The editors without record navigation (dialler, miscellaneous, times): they fill their
// controls when they open, OK stores them (only with the right "Change Configuration"), Cancel
// does nothing, and Default restores their values from the defaults copies and fills again.

#include "editors/EditorView.h"
#include "logins/OperatorLogin.h"
#include "model/PanelDefinition.h"

namespace kvt {

class FormEditor {
public:
    FormEditor(PanelDefinition& panel, EditorView& view, const OperatorLogin& login);
    virtual ~FormEditor() = default;
    FormEditor(const FormEditor&) = delete;
    FormEditor& operator=(const FormEditor&) = delete;

    // Opening (or, for the resident times editor, becoming active).
    void FormActivate();
    void DoneBtnClick();
    void DefaultBtnClick();
    void CancelBtnClick() {}

    bool mayChange() const { return login_.has(Right::ChangeConfiguration); }

protected:
    // Editor-specific preparation when the window opens (copying shared captions).
    virtual void prepare() {}
    virtual void fill() = 0;
    virtual void store() = 0;
    virtual void restoreDefaults() = 0;

    PanelDefinition& panel_;
    EditorView& view_;

private:
    const OperatorLogin& login_;
};

} // namespace kvt
