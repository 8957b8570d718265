/*
 * Moves values between an editor's controls and a record, one binding row at a time. The row's
 * kind selects the conversion, and showField and storeField hold matching cases, so a change to
 * one kind's conversion has to be made in both. Several rows may share one field, each owning a
 * bit or a part of it; those rows read the field's present value from the record, change their
 * share and write the whole back. The record must therefore already hold its old values when
 * storing starts.
 */
#include "editors/FieldBinding.h"

#include "editors/PaModeBoxes.h"
#include "editors/TimeOfDay.h"

#include <algorithm>

namespace kvt {
namespace {

bool bitOf(uint32_t mask, size_t bit) { return ((mask >> bit) & 1u) != 0; }

// Changes one bit and leaves the others: mask 5 with bit 1 set gives 7, and clearing bit 0 of that
// gives 6. The bit must be below 32, since a wider shift is undefined.
uint32_t withBit(uint32_t mask, size_t bit, bool set)
{
    const uint32_t b = 1u << bit;
    return set ? (mask | b) : (mask & ~b);
}

// The order of the boxes is fixed as low volume, repeat, siren; shownPaMode reads them by the same
// positions, and the built-in captions follow that order too.
void showPaMode(EditorView& view, const ControlBinding& b, uint8_t mode)
{
    PaModeBoxes boxes = boxesOfMode(mode);
    view.setChecked(b.boxes[0], boxes.lowVolume);
    view.setChecked(b.boxes[1], boxes.repeat);
    view.setChecked(b.boxes[2], boxes.siren);
}

uint8_t shownPaMode(const EditorView& view, const ControlBinding& b)
{
    return modeOfBoxes({view.checked(b.boxes[0]), view.checked(b.boxes[1]), view.checked(b.boxes[2])});
}

// Clamps rather than wraps: 300 becomes 255, where a bare cast would give 44, and -1 becomes 0.
uint8_t asByte(int64_t value) { return static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255)); }

} // namespace

// Position of the code in the row's list: with codes 0, 2, 5, code 5 is item 2. A code not in the
// list shows as item 0.
size_t itemOfCode(const ControlBinding& b, uint32_t code)
{
    auto it = std::find(b.codes.begin(), b.codes.end(), code);
    return it == b.codes.end() ? 0 : static_cast<size_t>(it - b.codes.begin());
}

// Reverse of itemOfCode. A negative item or one past the list gives code 0, so no value of the
// control reads outside the list.
uint8_t codeOfItem(const ControlBinding& b, int64_t item)
{
    return item >= 0 && static_cast<size_t>(item) < b.codes.size() ? b.codes[static_cast<size_t>(item)] : 0;
}

void showField(EditorView& view, const ControlBinding& b, ConstRecord r)
{
    const FieldDef& f = *b.field;
    switch (b.kind) {
    case ControlKind::Text: view.setText(b.control, r.text(f)); break;
    case ControlKind::Number:
    case ControlKind::Radio:
    case ControlKind::Time: view.setValue(b.control, r.number(f)); break;
    case ControlKind::Check: view.setChecked(b.control, r.flag(f)); break;
    case ControlKind::CodedRadio: view.setValue(b.control, static_cast<int64_t>(itemOfCode(b, r.number(f)))); break;
    // The row's index names the item that means "set", and must be 0 or 1 so that 1 - index is the
    // other item. With index 1, a set flag shows item 1 and a cleared one item 0.
    case ControlKind::FlagRadio:
        view.setValue(b.control, r.flag(f) ? static_cast<int64_t>(b.index) : static_cast<int64_t>(1 - b.index));
        break;
    case ControlKind::MaskBit: view.setChecked(b.control, bitOf(r.number(f), b.index)); break;
    case ControlKind::Element: view.setValue(b.control, r.element(f, b.index)); break;
    case ControlKind::ElementCheck: view.setChecked(b.control, r.element(f, b.index) != 0); break;
    case ControlKind::PaNumber: view.setValue(b.control, r.pa(f, b.index).number); break;
    case ControlKind::PaMode: showPaMode(view, b, r.pa(f, b.index).mode); break;
    case ControlKind::CheckList:
        for (size_t item = 0; item < kOutputControlFlags; ++item)
            view.setItemChecked(b.control, item, r.outputControl(f, b.index, item));
        break;
    }
}

void storeField(const EditorView& view, const ControlBinding& b, Record r)
{
    const FieldDef& f = *b.field;
    switch (b.kind) {
    case ControlKind::Text: r.setText(f, view.text(b.control)); break;
    case ControlKind::Number:
    case ControlKind::Radio: r.setNumber(f, static_cast<uint32_t>(view.value(b.control))); break;
    // The time is worked out from both the control's value and the one still in the record, so the
    // field must not be overwritten before this call.
    case ControlKind::Time:
        r.setNumber(f, static_cast<uint32_t>(storedTimeOfDay(view.value(b.control), r.number(f))));
        break;
    case ControlKind::Check: r.setFlag(f, view.checked(b.control)); break;
    case ControlKind::CodedRadio: r.setNumber(f, codeOfItem(b, view.value(b.control))); break;
    case ControlKind::FlagRadio: r.setFlag(f, view.value(b.control) == static_cast<int64_t>(b.index)); break;
    // Starts from the record's current mask, so rows for other bits of the same field keep what
    // they stored before this one.
    case ControlKind::MaskBit: r.setNumber(f, withBit(r.number(f), b.index, view.checked(b.control))); break;
    case ControlKind::Element: r.setElement(f, b.index, asByte(view.value(b.control))); break;
    case ControlKind::ElementCheck: r.setElement(f, b.index, view.checked(b.control) ? 1 : 0); break;
    // Number and mode are two halves of one reference with a row each. Reading the reference first
    // keeps the half that the other row owns, whichever of them is stored first.
    case ControlKind::PaNumber: {
        PaMessage pa = r.pa(f, b.index);
        pa.number = asByte(view.value(b.control));
        r.setPa(f, pa, b.index);
        break;
    }
    case ControlKind::PaMode: {
        PaMessage pa = r.pa(f, b.index);
        pa.mode = shownPaMode(view, b);
        r.setPa(f, pa, b.index);
        break;
    }
    // The row's index picks the control group, and the items of the list are the flags within it.
    case ControlKind::CheckList:
        for (size_t item = 0; item < kOutputControlFlags; ++item)
            r.setOutputControl(f, b.index, item, view.itemChecked(b.control, item));
        break;
    }
}

void showFields(EditorView& view, std::span<const ControlBinding> table, ConstRecord record)
{
    for (const ControlBinding& b : table)
        showField(view, b, record);
}

void storeFields(const EditorView& view, std::span<const ControlBinding> table, Record record)
{
    for (const ControlBinding& b : table)
        storeField(view, b, record);
}

} // namespace kvt
