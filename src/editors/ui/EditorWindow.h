#pragma once
// What every window of the editors shares: a modal dialog over the core through a QtEditorView,
// its texts (built in from the core's tables, restored from the language file when it is shown,
// written back when it closes), its notebook pages and its position.

#include "editors/ui/QtEditorView.h"
#include "locale/FormTexts.h"
#include "ui/FormTextsWindow.h"
#include "ui/TDMod.h"

#include <QDialog>

#include <string>

class QPushButton;
class QTabWidget;

namespace kvt::ui {

class EntryField;

class EditorWindow : public QDialog {
public:
    QtEditorView& view() { return view_; }
    // The window's texts: the built-in ones until it is shown, then the language file's.
    const FormTexts& formTexts() const { return texts_.texts(); }

protected:
    // `builtIn` is the core's table of the window's texts; its section is the window's.
    EditorWindow(TDMod& dataModule, const FormTexts& builtIn, QWidget* parent);

    // After the widgets are built: a hidden label for every caption no widget shows (the window
    // caption "Form", the words of record labels and messages, page captions), the built-in
    // texts shown in the widgets and taken as the window's texts with their lists.
    void finishTexts();
    // Above the window's controls, shown while they are read-only (QtEditorView::setReadOnly);
    // before finishTexts, which takes its text as built in.
    void addReadOnlyLine();
    // A notebook and its pages; a page's caption is the hidden label of its name.
    QTabWidget* notebook(const std::string& name, QWidget* parent);
    QWidget* addPage(QTabWidget& notebook, const std::string& name);
    // A named push button that Enter in an entry field does not press (only a default button is).
    QPushButton* button(const std::string& name, QWidget* parent);

    // Leaving the window's entry fields: false when one that was edited refuses its value
    // (its message is shown and it has the focus).
    bool entriesAcceptable();

    // Runs each time the window is shown, after its texts were restored.
    virtual void activate() = 0;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    TDMod& dataModule_;

private:
    void showLists();

    const FormTexts& builtIn_;
    FormTextsWindow texts_;
    QtEditorView view_;
};

} // namespace kvt::ui
