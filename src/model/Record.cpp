/*
 * Reads and writes record fields at the offset and width given by a FieldDef, directly in the
 * bytes of the caller's span. Nothing is cached or owned, so a write shows at once in the buffer
 * the record views.
 */
#include "model/Record.h"

#include "util/LittleEndian.h"

#include <algorithm>
#include <cassert>

namespace kvt {

// The width alone decides how the value is read, so a one-byte flag and a one-byte number take the
// same path.
uint32_t ConstRecord::number(const FieldDef& f) const
{
    switch (f.width) {
    case 1: return bytes_[f.offset];
    case 2: return readU16(bytes_, f.offset);
    case 4: return readU32(bytes_, f.offset);
    default: assert(!"number field of odd width"); return 0;
    }
}

uint8_t ConstRecord::element(const FieldDef& f, size_t index) const
{
    assert(index < f.width);
    return bytes_[f.offset + index];
}

std::string ConstRecord::text(const FieldDef& f) const
{
    // A length byte beyond the capacity cannot come from our editors; read no further than the field.
    size_t length = std::min<size_t>(bytes_[f.offset], f.width - 1u);
    auto chars = bytes_.subspan(f.offset + 1u, length);
    return std::string(chars.begin(), chars.end());
}

PaMessage ConstRecord::pa(const FieldDef& f, size_t index) const
{
    // Checking the second byte of the pair covers the first too: index 2 uses bytes 4 and 5, so
    // the field must be at least 6 wide.
    assert(2 * index + 1 < f.width);
    return PaMessage{bytes_[f.offset + 2 * index], bytes_[f.offset + 2 * index + 1]};
}

bool ConstRecord::outputControl(const FieldDef& f, size_t output, size_t flagIndex) const
{
    assert(output < kOutputControlGroups && flagIndex < kOutputControlGroupSize);
    return bytes_[f.offset + output * kOutputControlGroupSize + flagIndex] != 0;
}

// A value too wide for the field loses its high bits: 300 in a one-byte field is stored as 44.
void Record::setNumber(const FieldDef& f, uint32_t value) const
{
    switch (f.width) {
    case 1: bytes_[f.offset] = static_cast<uint8_t>(value); break;
    case 2: writeU16(bytes_, f.offset, static_cast<uint16_t>(value)); break;
    case 4: writeU32(bytes_, f.offset, value); break;
    default: assert(!"number field of odd width");
    }
}

void Record::setElement(const FieldDef& f, size_t index, uint8_t value) const
{
    assert(index < f.width);
    bytes_[f.offset + index] = value;
}

void Record::setText(const FieldDef& f, std::string_view value) const
{
    // With a capacity of 100, a text of 120 characters is stored as its first 100.
    size_t length = std::min<size_t>(value.size(), f.width - 1u);
    bytes_[f.offset] = static_cast<uint8_t>(length);
    std::copy_n(value.begin(), length, bytes_.begin() + f.offset + 1);
}

void Record::setPa(const FieldDef& f, PaMessage value, size_t index) const
{
    assert(2 * index + 1 < f.width);
    bytes_[f.offset + 2 * index] = value.number;
    bytes_[f.offset + 2 * index + 1] = value.mode;
}

void Record::setOutputControl(const FieldDef& f, size_t output, size_t flagIndex, bool value) const
{
    assert(output < kOutputControlGroups && flagIndex < kOutputControlGroupSize);
    // Writes exactly 1 or 0, although reading takes any nonzero byte as set.
    bytes_[f.offset + output * kOutputControlGroupSize + flagIndex] = value ? 1 : 0;
}

} // namespace kvt
