/*
 * Builds the rows that tie a named control to a record field. Each row starts in row(), directly
 * or through another builder, with the field's own range. The builder then adds mask, captions or
 * lists and may replace the kind, index or range, so the final kind decides what the index means.
 * Indexes and ranges are taken as given, so the caller must pass ones that suit the field.
 */
#include "editors/ControlBinding.h"

#include "model/PaMessage.h"

#include <utility>

namespace kvt::bind {
namespace {

// Keeps the address of the field, not a copy, so the FieldDef must outlive the row and every table
// the row is copied into.
ControlBinding row(std::string control, const FieldDef& field, ControlKind kind, size_t index = 0)
{
    ControlBinding b;
    b.control = std::move(control);
    b.field = &field;
    b.kind = kind;
    b.index = index;
    b.min = field.min;
    b.max = field.max;
    return b;
}

} // namespace

ControlBinding text(std::string control, const FieldDef& field, EntryMask mask, std::string hint, std::string caption)
{
    ControlBinding b = row(std::move(control), field, ControlKind::Text);
    b.mask = mask;
    b.hint = std::move(hint);
    b.caption = std::move(caption);
    return b;
}

ControlBinding description(std::string control, const FieldDef& field, std::string hint)
{
    return text(std::move(control), field, entry::description, std::move(hint));
}

ControlBinding number(std::string control, const FieldDef& field, std::string_view picture, std::string caption,
                      int32_t min, int32_t max)
{
    ControlBinding b = row(std::move(control), field, ControlKind::Number);
    b.mask = entry::decimal(picture);
    b.caption = std::move(caption);
    // The picture limits what can be typed and these limit the value. Neither is derived from the
    // other, so a table row must state both.
    b.min = min;
    b.max = max;
    return b;
}

ControlBinding hexNumber(std::string control, const FieldDef& field, std::string_view picture, std::string caption)
{
    ControlBinding b = row(std::move(control), field, ControlKind::Number);
    b.mask = entry::hex(picture);
    b.caption = std::move(caption);
    return b;
}

ControlBinding check(std::string control, const FieldDef& field, std::string caption, std::string hint)
{
    ControlBinding b = row(std::move(control), field, ControlKind::Check);
    b.caption = std::move(caption);
    b.hint = std::move(hint);
    return b;
}

ControlBinding radio(std::string control, const FieldDef& field, std::string caption, std::vector<std::string> items)
{
    ControlBinding b = row(std::move(control), field, ControlKind::Radio);
    b.caption = std::move(caption);
    // The size has to be read before the next line moves the list away. Five items give a maximum
    // of 4, the index of the last item.
    b.max = static_cast<int32_t>(items.size()) - 1;
    b.items = std::move(items);
    return b;
}

// Item i and codes[i] belong together, so both lists must have the same order and length. The
// range inherited from radio() still counts items, not codes.
ControlBinding codedRadio(std::string control, const FieldDef& field, std::string caption,
                          std::vector<std::string> items, std::vector<uint8_t> codes)
{
    ControlBinding b = radio(std::move(control), field, std::move(caption), std::move(items));
    b.kind = ControlKind::CodedRadio;
    b.codes = std::move(codes);
    return b;
}

ControlBinding flagRadio(std::string control, const FieldDef& field, std::string caption,
                         std::vector<std::string> items, size_t itemForOne)
{
    ControlBinding b = radio(std::move(control), field, std::move(caption), std::move(items));
    b.kind = ControlKind::FlagRadio;
    // Here the index is the item that means 1, not a position in the field: with 0 the first item
    // stores 1 and the second stores 0.
    b.index = itemForOne;
    return b;
}

ControlBinding maskBit(std::string control, const FieldDef& field, size_t bit, std::string caption, std::string hint)
{
    ControlBinding b = row(std::move(control), field, ControlKind::MaskBit, bit);
    b.caption = std::move(caption);
    b.hint = std::move(hint);
    return b;
}

// Control names count from 1 and bits from 0, so prefix "X" gives X1 for bit 0 and X8 for bit 7. A
// short caption list is filled up with numbers: with three captions, bit 3 is captioned "4".
// Captions after the eighth are ignored.
BindingTable maskBoxes(std::string_view prefix, const FieldDef& field, std::vector<std::string> captions,
                       std::string hint)
{
    BindingTable boxes;
    for (size_t bit = 0; bit < 8; ++bit) {
        std::string caption = bit < captions.size() ? captions[bit] : std::to_string(bit + 1);
        boxes.push_back(maskBit(std::string(prefix) + std::to_string(bit + 1), field, bit, caption, hint));
    }
    return boxes;
}

ControlBinding element(std::string control, const FieldDef& field, size_t index, std::string_view picture,
                       std::string caption, int32_t min, int32_t max)
{
    ControlBinding b = number(std::move(control), field, picture, std::move(caption), min, max);
    // number() has made a row for a single value with index 0, so the kind and the index must both
    // be set afterwards.
    b.kind = ControlKind::Element;
    b.index = index;
    return b;
}

// Unlike element(), this takes no range, so the limits stay those of the field.
ControlBinding hexElement(std::string control, const FieldDef& field, size_t index, std::string_view picture,
                          std::string caption)
{
    ControlBinding b = hexNumber(std::move(control), field, picture, std::move(caption));
    b.kind = ControlKind::Element;
    b.index = index;
    return b;
}

ControlBinding elementCheck(std::string control, const FieldDef& field, size_t index, std::string caption)
{
    ControlBinding b = row(std::move(control), field, ControlKind::ElementCheck, index);
    b.caption = std::move(caption);
    // A box has two states, so the range becomes 0 to 1 even where the array's elements can hold
    // more.
    b.min = 0;
    b.max = 1;
    return b;
}

ControlBinding time(std::string control, const FieldDef& field, std::string caption, std::string hint)
{
    ControlBinding b = row(std::move(control), field, ControlKind::Time);
    b.mask = entry::timeOfDay;
    b.caption = std::move(caption);
    b.hint = std::move(hint);
    return b;
}

BindingTable pa(std::string numberControl, const FieldDef& field, size_t index, std::array<std::string, 3> boxes,
                std::string label)
{
    ControlBinding number = row(std::move(numberControl), field, ControlKind::PaNumber, index);
    number.mask = entry::decimal("99");
    number.caption = "Message";
    number.label = std::move(label);
    number.min = 0;
    number.max = kPaMessageCount;
    // Both rows carry the same field and index, because number and mode are two parts of one
    // message reference. The row is named after the first box, and that name must be copied before
    // the array is moved into the row.
    ControlBinding mode = row(boxes[0], field, ControlKind::PaMode, index);
    mode.boxes = std::move(boxes);
    mode.min = 0;
    mode.max = kPaModeCount - 1;
    return {number, mode};
}

// The index carries the output control group, not a single flag, so one row covers the whole list.
ControlBinding checkList(std::string control, const FieldDef& field, size_t group)
{
    return row(std::move(control), field, ControlKind::CheckList, group);
}

} // namespace kvt::bind

namespace kvt {

BindingTable joined(std::initializer_list<BindingTable> parts)
{
    // Rows are copied in the order of the parts. Duplicate control names are not merged.
    BindingTable all;
    for (const BindingTable& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace kvt
