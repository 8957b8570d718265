#pragma once
// What an editor window offers its core: the values of its controls, addressed by the
// controls' objectNames. A window implements it over its widgets; tests use a fake.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class EditorView {
public:
    virtual ~EditorView() = default;

    // Edits and text entry fields.
    virtual std::string text(std::string_view control) const = 0;
    virtual void setText(std::string_view control, std::string_view value) = 0;
    // Numeric entry fields, the item index of radio groups, and time fields in seconds since
    // midnight (the window shows them as hours and minutes, see TimeOfDay.h).
    virtual int64_t value(std::string_view control) const = 0;
    virtual void setValue(std::string_view control, int64_t value) = 0;
    virtual bool checked(std::string_view control) const = 0;
    virtual void setChecked(std::string_view control, bool checked) = 0;
    // Check lists (the output function lists).
    virtual bool itemChecked(std::string_view control, size_t item) const = 0;
    virtual void setItemChecked(std::string_view control, size_t item, bool checked) = 0;

    virtual void setEnabled(std::string_view control, bool enabled) = 0;
    // For a login that may look but not change: every control that holds a value shows it
    // without taking input, and a line says why.
    virtual void setReadOnly(bool readOnly) = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    // The lower limit of a numeric entry field (the vibration sensitivity's moves).
    virtual void setMinimum(std::string_view control, int64_t minimum) = 0;
    virtual void setFocus(std::string_view control) = 0;
    // Notebook pages by objectName; the current page.
    virtual void setCurrentPage(std::string_view notebook, std::string_view page) = 0;

    // Captions of labels, buttons, check boxes and the hidden word labels (translated texts).
    virtual std::string caption(std::string_view control) const = 0;
    virtual void setCaption(std::string_view control, std::string_view caption) = 0;
    virtual void setWindowCaption(std::string_view caption) = 0;
    // The item texts of a check list or radio group (translated lists are copied between lists).
    virtual std::vector<std::string> items(std::string_view control) const = 0;
    virtual void setItems(std::string_view control, const std::vector<std::string>& items) = 0;
};

} // namespace kvt
