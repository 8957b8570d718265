#pragma once
// A modal dialog with the life every form of the program has: its built-in texts are collected
// from its named widgets and hidden lists once they are built, the active language file's texts
// replace them when it opens, its position is restored from its form-state section when shown,
// and both are written back when it closes.

#include "ui/FormTextsWindow.h"
#include "ui/TDMod.h"

#include <QDialog>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kvt::ui {

class FormDialog : public QDialog {
public:
    using HiddenList = std::pair<std::string, std::vector<std::string>>;

    FormDialog(TDMod& dataModule, std::string textSection, std::string stateSection, QWidget* parent);

    // The form's own texts, as built (what the English language file holds).
    const FormTexts& builtInTexts() const { return builtIn_; }
    // The texts in use: the built-in ones, replaced by the language file's once restored.
    const FormTexts& texts() const { return texts_.texts(); }

    void done(int result) override;

protected:
    // Call once the widgets are built: takes their texts and the hidden lists as the built-in ones.
    void finishBuild(const std::vector<HiddenList>& lists = {});
    // The language file's texts replace the current ones and are shown; then textsRestored().
    void restoreTexts();
    virtual void textsRestored() {}

    // Runs an operation of the core; a failure is shown in an error box ("Error") instead of
    // escaping into the event loop. Returns whether it succeeded.
    bool runReporting(const std::function<void()>& operation);

    std::string item(const std::string& list, std::size_t index) const { return texts_.item(list, index); }
    std::vector<std::string> items(const std::string& list) const;
    TDMod& dataModule() { return dataModule_; }

    void showEvent(QShowEvent* event) override;

private:
    TDMod& dataModule_;
    FormTextsWindow texts_;
    FormTexts builtIn_;
    std::string stateSection_;
    bool shown_ = false;
};

} // namespace kvt::ui
