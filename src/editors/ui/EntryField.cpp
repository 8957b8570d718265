/*
 * Typing is filtered by a validator, or by Qt's own input mask for times, while value() and
 * setValue() convert between the text and a number. Range and extra checks wait until the field is
 * left: focusOutEvent calls validateEntry, which takes its message from error(), shows it and
 * brings the focus back.
 */
#include "editors/ui/EntryField.h"

#include "editors/TimeOfDay.h"
#include "ui/MessageBoxes.h"

#include <QFocusEvent>
#include <QTimer>
#include <QValidator>

namespace kvt::ui {
namespace {

// Refuses what the mask does not allow; the mask's case forcing is applied while typing.
class MaskValidator : public QValidator {
public:
    MaskValidator(const EntryMask& mask, QObject* parent) : QValidator(parent), mask_(mask) {}

    State validate(QString& input, int&) const override
    {
        const std::string typed = input.toStdString();
        const std::string held = filterTyped(mask_, typed);
        // A changed length means filterTyped left something out, so the whole edit is refused, a
        // paste included. With equal length its text, which may differ in case, replaces the
        // input.
        if (held.size() != typed.size())
            return Invalid;
        input = QString::fromStdString(held);
        return Acceptable;
    }

private:
    EntryMask mask_;
};

} // namespace

EntryField::EntryField(const EntryMask& mask, int64_t min, int64_t max, QWidget* parent)
    : QLineEdit(parent), mask_(mask), min_(min), max_(max)
{
    if (mask.kind == EntryKind::TimeOfDay) {
        setInputMask("99:99");
    } else {
        setMaxLength(mask.maxLength);
        if (mask.kind != EntryKind::FreeText)
            setValidator(new MaskValidator(mask, this));
    }
    if (mask.kind == EntryKind::Decimal || mask.kind == EntryKind::Hex || mask.kind == EntryKind::TimeOfDay) {
        // Wide enough for every digit the mask allows, and no wider.
        const int chars = std::max<int>(mask.maxLength, 2) + 1;
        // A maxLength of 3 gives four widths of "W" plus 12 pixels.
        setFixedWidth(fontMetrics().horizontalAdvance(QString(chars, QChar('W'))) + 12);
    }
}

int64_t EntryField::value() const
{
    const std::string shown = text().toStdString();
    if (mask_.kind == EntryKind::TimeOfDay)
        return parseTimeOfDay(shown).value_or(0);
    return parseNumber(mask_, shown).value_or(0);
}

void EntryField::setValue(int64_t value)
{
    setText(QString::fromStdString(mask_.kind == EntryKind::TimeOfDay ? formatTimeOfDay(value)
                                                                      : formatNumber(mask_, value)));
}

std::optional<std::string> EntryField::error() const
{
    if (auto own = checkEntry(mask_, text().toStdString(), min_, max_))
        return own;
    return extraCheck_ ? extraCheck_() : std::nullopt;
}

// The focus returns through a zero timer because Qt is still moving it while focusOutEvent runs;
// with `this` as context the call is dropped if the field is destroyed first.
bool EntryField::validateEntry()
{
    const auto message = error();
    if (!message)
        return true;
    // A call that arrives while the message is still showing opens no second box.
    if (reporting_)
        return false;
    reporting_ = true;
    MessageBoxes::inform(window(), {window()->windowTitle().toStdString(), *message, MessageIcon::Exclamation});
    reporting_ = false;
    // The field keeps the focus until its value is acceptable.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    return false;
}

void EntryField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Other reasons, such as switching to another window or opening a popup menu, leave the entry
    // unchecked for now.
    const auto reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
        reason == Qt::ShortcutFocusReason)
        validateEntry();
}

} // namespace kvt::ui
