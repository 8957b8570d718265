/*
 * Splits a field into its separately nameable values, reads one of them from a record and formats
 * it as text. leavesOf turns a field row into leaves whose offsets count from the start of the
 * record, so readLeaf can fetch a number without knowing the field's kind. Its result goes to
 * formatLeafValue, which prints numbers bare and texts quoted.
 */
#include "model/FieldLeaf.h"

#include "util/LittleEndian.h"

namespace kvt {
namespace {

// The casts narrow to the 16-bit members of FieldLeaf; braces would otherwise refuse a size_t.
FieldLeaf numberLeaf(std::string suffix, size_t offset, size_t width, int32_t min, int32_t max)
{
    return {std::move(suffix), static_cast<uint16_t>(offset), static_cast<uint16_t>(width), false, min, max};
}

void addPaLeaves(std::vector<FieldLeaf>& leaves, const std::string& prefix, size_t offset)
{
    leaves.push_back(numberLeaf(prefix + ".number", offset, 1, 0, kPaMessageCount));
    // Leaf bounds are inclusive, so the highest mode is one below the mode count.
    leaves.push_back(numberLeaf(prefix + ".mode", offset + 1, 1, 0, kPaModeCount - 1));
}

std::string index(size_t i) { return "[" + std::to_string(i) + "]"; }

} // namespace

std::vector<FieldLeaf> leavesOf(const FieldDef& f)
{
    std::vector<FieldLeaf> leaves;
    switch (f.kind) {
    // The suffix is empty because the field name alone identifies the value; the width includes
    // the length byte, while max is the capacity without it.
    case FieldKind::Text: leaves.push_back({"", f.offset, f.width, true, 0, f.max}); break;
    case FieldKind::Number:
    case FieldKind::Flag:
    case FieldKind::Mask:
    case FieldKind::FourTwo:
    case FieldKind::Time: leaves.push_back(numberLeaf("", f.offset, f.width, f.min, f.max)); break;
    case FieldKind::Bytes:
    case FieldKind::NumberArray:
        for (size_t i = 0; i < f.width; ++i)
            leaves.push_back(numberLeaf(index(i), f.offset + i, 1, f.min, f.max));
        break;
    case FieldKind::PaMessage: addPaLeaves(leaves, "", f.offset); break;
    case FieldKind::PaMessages:
        // Each reference takes two bytes: in a field at offset 50, "[2].number" lies at 54 and
        // "[2].mode" at 55.
        for (size_t i = 0; i < f.width / 2u; ++i)
            addPaLeaves(leaves, index(i), f.offset + 2 * i);
        break;
    case FieldKind::OutputControl:
        // Groups are 16 bytes apart but only the flag bytes get leaves, so "[1][11]" lies 16 + 11
        // = 27 bytes into the field, and the bytes after a group's flags cannot be named.
        for (size_t j = 0; j < kOutputControlGroups; ++j)
            for (size_t k = 0; k < kOutputControlFlags; ++k)
                leaves.push_back(numberLeaf(index(j) + index(k), f.offset + j * kOutputControlGroupSize + k, 1, 0, 1));
        break;
    case FieldKind::Reserved: break;
    }
    return leaves;
}

LeafValue readLeaf(ConstRecord record, const FieldDef& field, const FieldLeaf& leaf)
{
    // A text is read through its field, so the leaf must come from leavesOf for this same field.
    if (leaf.isText)
        return record.text(field);
    auto bytes = record.bytes();
    switch (leaf.width) {
    case 1: return int64_t{bytes[leaf.offset]};
    case 2: return int64_t{readU16(bytes, leaf.offset)};
    // Four-byte values such as times end up here; int64_t holds the full unsigned range without
    // turning negative.
    default: return int64_t{readU32(bytes, leaf.offset)};
    }
}

std::string formatLeafValue(const LeafValue& value)
{
    if (const auto* n = std::get_if<int64_t>(&value))
        return std::to_string(*n);
    std::string quoted = "\"";
    // One pass over the source characters, so an added backslash is not escaped again: a"b becomes
    // "a\"b". Characters without a case here are copied unchanged.
    for (char c : std::get<std::string>(value)) {
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '"' || c == '\\')
            quoted += std::string("\\") + c;
        else
            quoted += c;
    }
    return quoted + "\"";
}

} // namespace kvt
