#pragma once
// The life of a window's texts, once for every window: its built-in texts are collected from its
// widgets, the active language file's texts replace them and are shown, and when the window closes
// its texts are written back so that the language file ends up complete.

#include "locale/FormTexts.h"
#include "ui/TDMod.h"

#include <string>

class QWidget;

namespace kvt::ui {

class FormTextsWindow {
public:
    // `section` is the window's section of the language file ("MAIN FORM").
    FormTextsWindow(TDMod& dataModule, std::string section);

    // After the widgets are built: takes their texts and the hidden lists as the built-in ones.
    void collectBuiltIn(QWidget& window);
    void addList(const std::string& name, std::vector<std::string> items) { texts_.setList(name, std::move(items)); }
    // Restores the texts from the active language file and shows them.
    void restore(QWidget& window);
    void writeBack() { dataModule_.writeBackTexts(texts_); }

    const FormTexts& texts() const { return texts_; }
    std::string text(const std::string& key, const std::string& fallback = {}) const
    {
        return texts_.textOr(key, fallback);
    }
    std::string item(const std::string& list, size_t index) const { return texts_.item(list, index); }

private:
    TDMod& dataModule_;
    FormTexts texts_;
};

} // namespace kvt::ui
