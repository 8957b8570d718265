#pragma once
// One row of an editor's binding table: a control (by objectName), the record field of the
// store's field table it shows and stores, and how (the kind of control). Captions, hints and
// item lists travel with the row, so the window and the language file take them from here.

#include "editors/EntryMask.h"
#include "model/FieldDef.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

enum class ControlKind : uint8_t {
    Text,         // edit or text entry field: a text field, cut to its capacity
    Number,       // numeric entry field: a number field (decimal or hexadecimal per its mask)
    Check,        // check box: a flag, 1 or 0
    Radio,        // radio group: the field holds the item index
    CodedRadio,   // radio group: item i stands for codes[i]; a code not listed shows item 0
    FlagRadio,    // two-item radio group over a flag: 1 when item `index` is chosen
    MaskBit,      // check box: bit `index` of a mask
    Element,      // numeric entry field: element `index` of a number array
    ElementCheck, // check box: element `index` of a number array, 1 or 0
    Time,         // time entry field: seconds since midnight, shown as hours and minutes
    PaNumber,     // numeric entry field: the number of PA message reference `index`
    PaMode,       // three check boxes (`boxes`): the mode of PA message reference `index`
    CheckList,    // check list: the 14 flags of output control group `index`
};

struct ControlBinding {
    std::string control;
    const FieldDef* field = nullptr;
    ControlKind kind = ControlKind::Text;
    size_t index = 0;
    EntryMask mask{};
    // The range the control allows (may be narrower than the field's).
    int32_t min = 0;
    int32_t max = 0;
    std::vector<uint8_t> codes;         // CodedRadio
    std::array<std::string, 3> boxes{}; // PaMode: "Low Volume", "Repeat", "Siren" boxes
    std::string caption;                // the control's caption, or its label's
    std::string label;                  // the label of an entry field, when not labelOf(control)
    std::string hint;
    std::vector<std::string> items; // radio group items
};

using BindingTable = std::vector<ControlBinding>;

// Row builders, so that each table row states only what varies.
namespace bind {

ControlBinding text(std::string control, const FieldDef& field, EntryMask mask, std::string hint = {},
                    std::string caption = {});
ControlBinding description(std::string control, const FieldDef& field, std::string hint);
// Range and mask: decimal with the field's range unless given.
ControlBinding number(std::string control, const FieldDef& field, std::string_view picture, std::string caption,
                      int32_t min, int32_t max);
ControlBinding hexNumber(std::string control, const FieldDef& field, std::string_view picture, std::string caption);
ControlBinding check(std::string control, const FieldDef& field, std::string caption, std::string hint = {});
ControlBinding radio(std::string control, const FieldDef& field, std::string caption, std::vector<std::string> items);
ControlBinding codedRadio(std::string control, const FieldDef& field, std::string caption,
                          std::vector<std::string> items, std::vector<uint8_t> codes);
ControlBinding flagRadio(std::string control, const FieldDef& field, std::string caption,
                         std::vector<std::string> items, size_t itemForOne);
ControlBinding maskBit(std::string control, const FieldDef& field, size_t bit, std::string caption = {},
                       std::string hint = {});
// Eight boxes prefix1 .. prefix8 for bits 0 to 7, captioned "1" to "8" unless captions are given.
BindingTable maskBoxes(std::string_view prefix, const FieldDef& field, std::vector<std::string> captions = {},
                       std::string hint = {});
ControlBinding element(std::string control, const FieldDef& field, size_t index, std::string_view picture,
                       std::string caption, int32_t min, int32_t max);
ControlBinding hexElement(std::string control, const FieldDef& field, size_t index, std::string_view picture,
                          std::string caption);
ControlBinding elementCheck(std::string control, const FieldDef& field, size_t index, std::string caption);
ControlBinding time(std::string control, const FieldDef& field, std::string caption, std::string hint = {});
// The number field (mask "99", 0 to 50) and the three mode boxes of PA message reference `index`.
// `label` names the label that carries "Message" (empty: labelOf(numberControl)).
BindingTable pa(std::string numberControl, const FieldDef& field, size_t index, std::array<std::string, 3> boxes,
                std::string label = {});
ControlBinding checkList(std::string control, const FieldDef& field, size_t group);

} // namespace bind

// Joins tables (and single rows) into one.
BindingTable joined(std::initializer_list<BindingTable> parts);

} // namespace kvt
