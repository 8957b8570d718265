#pragma once
// The dialler editor window: the one dialler record over six pages, each built in a file of its
// own (TDialForm*Page.cpp). The prefix is checked like a phone number when its field is left.

#include "editors/DialEditor.h"
#include "editors/ui/ControlFactory.h"
#include "editors/ui/EditorContext.h"
#include "editors/ui/RecordEditorWindow.h"

namespace kvt::ui {

class TDialForm : public FormEditorWindow {
public:
    TDialForm(const EditorContext& context, QWidget* parent);

private:
    void modePage(QWidget& page);
    void optionsPage(QWidget& page);
    void miscPage(QWidget& page, const std::function<void(QWidget*)>& dialHelp);
    void scenesPage(QWidget& page);
    void audioPage(QWidget& page);
    void fourTwoPage(QWidget& page);

    DialEditor editor_;
    ControlFactory factory_;
};

} // namespace kvt::ui
