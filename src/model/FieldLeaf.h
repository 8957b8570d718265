#pragma once
// A field broken into the single values a person can name and change: a text, or a number
// somewhere inside the field (one element of an array, the mode of a PA message reference,
// one flag of an output control group). Assignments, differences and range checks work on leaves.

#include "model/FieldDef.h"
#include "model/Record.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kvt {

struct FieldLeaf {
    std::string suffix; // what follows the field name: "", "[3]", "[2].mode", "[1][11]"
    uint16_t offset;    // in the record
    uint16_t width;     // bytes of a number; for a text the whole field
    bool isText;
    int32_t min;
    int32_t max; // for a text its capacity
};

using LeafValue = std::variant<int64_t, std::string>;

// The leaves of a field, in byte order; none for a reserved field.
std::vector<FieldLeaf> leavesOf(const FieldDef& field);

LeafValue readLeaf(ConstRecord record, const FieldDef& field, const FieldLeaf& leaf);
std::string formatLeafValue(const LeafValue& value);

} // namespace kvt
