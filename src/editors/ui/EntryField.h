#pragma once
// An entry field with a picture mask: it lets through only the characters its mask allows (letters
// forced to upper case where the mask says so), shows numbers in decimal or hexadecimal and times
// as hours and minutes, and reports a value outside its range when it is left.

#include "editors/EntryMask.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>

namespace kvt::ui {

class EntryField : public QLineEdit {
    Q_OBJECT

public:
    // A further check of the editor's own, run after the field's own (the installer code, dial strings).
    using ExtraCheck = std::function<std::optional<std::string>()>;

    EntryField(const EntryMask& mask, int64_t min, int64_t max, QWidget* parent);

    const EntryMask& mask() const { return mask_; }
    // Numbers and times (seconds since midnight); an empty or malformed text counts as 0.
    int64_t value() const;
    void setValue(int64_t value);
    void setMinimum(int64_t minimum) { min_ = minimum; }
    void setExtraCheck(ExtraCheck check) { extraCheck_ = std::move(check); }

    // The message the field shows when it is left now; nothing when it may be left.
    std::optional<std::string> error() const;
    // Leaving the field: shows its error in a message box and keeps the focus; false when in error.
    bool validateEntry();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    EntryMask mask_;
    int64_t min_;
    int64_t max_;
    ExtraCheck extraCheck_;
    bool reporting_ = false;
};

} // namespace kvt::ui
