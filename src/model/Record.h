/*
 * Offers two views over the bytes of one record: ConstRecord reads, while Record also writes and
 * forwards its typed reads to ConstRecord. Both hold only a span, so they are cheap to copy but
 * must not outlive the buffer behind them. The FieldDef passed in has to belong to the layout of
 * that record, and its kind has to suit the method called, because only widths and indexes are
 * asserted.
 */
#pragma once
// Typed access to the fields of one fixed-size record, through its field table rows.

#include "model/FieldDef.h"
#include "model/PaMessage.h"

#include "util/LittleEndian.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvt {

class ConstRecord {
public:
    explicit ConstRecord(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::span<const uint8_t> bytes() const { return bytes_; }

    // Number, Flag, Mask, FourTwo and Time fields; one element of a NumberArray with `index`.
    uint32_t number(const FieldDef& f) const;
    bool flag(const FieldDef& f) const { return number(f) != 0; }
    // Addresses single bytes, so the index must be below the field's width.
    uint8_t element(const FieldDef& f, size_t index) const;
    std::string text(const FieldDef& f) const;
    // Spans the whole field, which for a text includes the length byte in front.
    std::span<const uint8_t> raw(const FieldDef& f) const { return bytes_.subspan(f.offset, f.width); }
    PaMessage pa(const FieldDef& f, size_t index = 0) const;
    bool outputControl(const FieldDef& f, size_t output, size_t flagIndex) const;

private:
    std::span<const uint8_t> bytes_;
};

// The setters are const because they change the viewed bytes and not the view itself, so even a
// const Record can modify its store.
class Record {
public:
    explicit Record(std::span<uint8_t> bytes) : bytes_(bytes) {}
    // Lets a Record go wherever a ConstRecord is wanted; there is no way back from read-only to
    // writable.
    operator ConstRecord() const { return ConstRecord(bytes_); }

    std::span<uint8_t> bytes() const { return bytes_; }

    uint32_t number(const FieldDef& f) const { return ConstRecord(*this).number(f); }
    bool flag(const FieldDef& f) const { return number(f) != 0; }
    uint8_t element(const FieldDef& f, size_t index) const { return ConstRecord(*this).element(f, index); }
    std::string text(const FieldDef& f) const { return ConstRecord(*this).text(f); }
    PaMessage pa(const FieldDef& f, size_t index = 0) const { return ConstRecord(*this).pa(f, index); }
    bool outputControl(const FieldDef& f, size_t output, size_t flagIndex) const
    {
        return ConstRecord(*this).outputControl(f, output, flagIndex);
    }

    void setNumber(const FieldDef& f, uint32_t value) const;
    // Stores 1 or 0 over the field's full width.
    void setFlag(const FieldDef& f, bool value) const { setNumber(f, value ? 1 : 0); }
    void setElement(const FieldDef& f, size_t index, uint8_t value) const;
    // Writes the length byte and the characters only; the bytes behind keep what they held.
    // A text longer than the field's capacity is cut to it.
    void setText(const FieldDef& f, std::string_view value) const;
    // Hands out the field's bytes for direct writing; factory defaults use it to fill a learnt
    // code with 0xFF.
    std::span<uint8_t> raw(const FieldDef& f) const { return bytes_.subspan(f.offset, f.width); }
    void setPa(const FieldDef& f, PaMessage value, size_t index = 0) const;
    void setOutputControl(const FieldDef& f, size_t output, size_t flagIndex, bool value) const;

private:
    std::span<uint8_t> bytes_;
};

// OutputControl: 8 groups of 16 bytes, of which bytes 0 to 13 are flags.
inline constexpr size_t kOutputControlGroups = 8;
// Flag 2 of output index 1 sits at byte 1 * 16 + 2 = 18 of the field.
inline constexpr size_t kOutputControlGroupSize = 16;
// Loops that stop at this count leave bytes 14 and 15 of a group alone, while the accessors accept
// indexes up to 15 and can still reach them.
inline constexpr size_t kOutputControlFlags = 14;

// Defined here so that the encoder's and decoder's thousands of field accesses inline.
inline uint32_t ConstRecord::number(const FieldDef& f) const
{
    switch (f.width) {
    case 1: return bytes_[f.offset];
    case 2: return readU16(bytes_, f.offset);
    case 4: return readU32(bytes_, f.offset);
    // With NDEBUG the assert is gone and a field of another width reads as 0.
    default: assert(!"number field of odd width"); return 0;
    }
}

inline uint8_t ConstRecord::element(const FieldDef& f, size_t index) const
{
    // The check exists only in builds with asserts, so the caller must keep the index in range.
    assert(index < f.width);
    return bytes_[f.offset + index];
}

inline std::string ConstRecord::text(const FieldDef& f) const
{
    // A length byte beyond the capacity cannot come from our editors; read no further than the field.
    size_t length = std::min<size_t>(bytes_[f.offset], f.width - 1u);
    // The characters start behind the length byte. For a capacity of 100, a length byte of 255
    // gives 100 characters, and 0 gives an empty string.
    auto chars = bytes_.subspan(f.offset + 1u, length);
    return std::string(chars.begin(), chars.end());
}

inline PaMessage ConstRecord::pa(const FieldDef& f, size_t index) const
{
    assert(2 * index + 1 < f.width);
    return PaMessage{bytes_[f.offset + 2 * index], bytes_[f.offset + 2 * index + 1]};
}

inline bool ConstRecord::outputControl(const FieldDef& f, size_t output, size_t flagIndex) const
{
    assert(output < kOutputControlGroups && flagIndex < kOutputControlGroupSize);
    // Any nonzero byte counts as set.
    return bytes_[f.offset + output * kOutputControlGroupSize + flagIndex] != 0;
}

inline void Record::setNumber(const FieldDef& f, uint32_t value) const
{
    switch (f.width) {
    // Keeps the low byte only: 0x1234 becomes 0x34.
    case 1: bytes_[f.offset] = static_cast<uint8_t>(value); break;
    case 2: writeU16(bytes_, f.offset, static_cast<uint16_t>(value)); break;
    case 4: writeU32(bytes_, f.offset, value); break;
    // Without asserts, a field of another width is left unwritten.
    default: assert(!"number field of odd width");
    }
}

inline void Record::setElement(const FieldDef& f, size_t index, uint8_t value) const
{
    assert(index < f.width);
    bytes_[f.offset + index] = value;
}

inline void Record::setText(const FieldDef& f, std::string_view value) const
{
    size_t length = std::min<size_t>(value.size(), f.width - 1u);
    // Taken after the cut, so the stored length matches the number of characters copied below.
    bytes_[f.offset] = static_cast<uint8_t>(length);
    std::copy_n(value.begin(), length, bytes_.begin() + f.offset + 1);
}

inline void Record::setPa(const FieldDef& f, PaMessage value, size_t index) const
{
    assert(2 * index + 1 < f.width);
    // Number and mode are stored as given; keeping them in range is up to the caller.
    bytes_[f.offset + 2 * index] = value.number;
    bytes_[f.offset + 2 * index + 1] = value.mode;
}

inline void Record::setOutputControl(const FieldDef& f, size_t output, size_t flagIndex, bool value) const
{
    assert(output < kOutputControlGroups && flagIndex < kOutputControlGroupSize);
    bytes_[f.offset + output * kOutputControlGroupSize + flagIndex] = value ? 1 : 0;
}

} // namespace kvt
