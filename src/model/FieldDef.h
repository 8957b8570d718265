#pragma once
// One row of a record layout: where a field sits in its record, how its bytes are read,
// which values the editors allow and how the report labels it. Every record kind is one
// table of these rows; accessors, the command line's JSON, range checks and tests read it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kvt {

enum class FieldKind : uint8_t {
    Text,          // length byte, then `max` character bytes; no terminator
    Number,        // unsigned little-endian integer of `width` bytes
    Flag,          // one byte, 0 or 1
    Mask,          // one byte, bit k = item k + 1
    FourTwo,       // one byte, two reporting digits as hexadecimal nibbles
    Time,          // u32 seconds since midnight
    Bytes,         // raw run of `width` bytes
    NumberArray,   // `width` one-byte numbers
    PaMessage,     // message number byte, then mode byte
    PaMessages,    // width / 2 PA message references
    OutputControl, // 8 groups of 16 bytes, bytes 0 to 13 of each a flag
    Reserved,      // not used by any operation; kept as it is
};

// Which characters a text field may hold.
enum class CharSet : uint8_t { Any, Digits, Dial };

// Whether the panel's memory image carries the field.
enum class InImage : uint8_t { No, Yes };

struct FieldDef {
    std::string_view name;
    uint16_t offset;
    uint16_t width;
    FieldKind kind;
    int32_t min = 0; // smallest value; for texts 0
    int32_t max = 0; // largest value (per element for arrays); for texts the capacity
    std::string_view caption = {};
    InImage inImage = InImage::Yes;
    CharSet chars = CharSet::Any;
};

// Row builders, so that each table row states only what varies.
namespace field {

constexpr FieldDef text(std::string_view name, uint16_t offset, int32_t capacity, std::string_view caption = {},
                        InImage inImage = InImage::No, CharSet chars = CharSet::Any)
{
    return {name, offset, static_cast<uint16_t>(capacity + 1), FieldKind::Text, 0, capacity, caption, inImage, chars};
}
constexpr FieldDef number(std::string_view name, uint16_t offset, uint16_t width, int32_t min, int32_t max,
                          std::string_view caption = {}, InImage inImage = InImage::Yes)
{
    return {name, offset, width, FieldKind::Number, min, max, caption, inImage};
}
constexpr FieldDef flag(std::string_view name, uint16_t offset, std::string_view caption = {},
                        InImage inImage = InImage::Yes)
{
    return {name, offset, 1, FieldKind::Flag, 0, 1, caption, inImage};
}
constexpr FieldDef mask(std::string_view name, uint16_t offset, std::string_view caption = {})
{
    return {name, offset, 1, FieldKind::Mask, 0, 255, caption};
}
constexpr FieldDef fourTwo(std::string_view name, uint16_t offset, std::string_view caption = {})
{
    return {name, offset, 1, FieldKind::FourTwo, 0, 255, caption};
}
// Seconds since midnight, 00:00:00 to 23:59:59.
constexpr FieldDef time(std::string_view name, uint16_t offset, std::string_view caption = {})
{
    return {name, offset, 4, FieldKind::Time, 0, 86399, caption};
}
constexpr FieldDef bytes(std::string_view name, uint16_t offset, uint16_t width, std::string_view caption = {})
{
    return {name, offset, width, FieldKind::Bytes, 0, 255, caption};
}
constexpr FieldDef array(std::string_view name, uint16_t offset, uint16_t count, int32_t min, int32_t max,
                         std::string_view caption = {})
{
    return {name, offset, count, FieldKind::NumberArray, min, max, caption};
}
constexpr FieldDef pa(std::string_view name, uint16_t offset, std::string_view caption = {})
{
    return {name, offset, 2, FieldKind::PaMessage, 0, 50, caption};
}
constexpr FieldDef paArray(std::string_view name, uint16_t offset, uint16_t count, std::string_view caption = {})
{
    return {name, offset, static_cast<uint16_t>(2 * count), FieldKind::PaMessages, 0, 50, caption};
}
constexpr FieldDef outputControl(std::string_view name, uint16_t offset)
{
    return {name, offset, 128, FieldKind::OutputControl, 0, 1};
}
constexpr FieldDef reserved(uint16_t offset, uint16_t width)
{
    return {"reserved", offset, width, FieldKind::Reserved, 0, 0, {}, InImage::No};
}

} // namespace field

constexpr bool isReserved(const FieldDef& f) { return f.kind == FieldKind::Reserved; }

// True when the rows cover the record from byte 0 to its last byte without gap or overlap.
// Used in static_asserts so that a mistyped offset cannot build.
constexpr bool coversRecord(std::span<const FieldDef* const> fields, size_t recordSize)
{
    size_t next = 0;
    for (const FieldDef* f : fields) {
        if (f->offset != next || f->width == 0)
            return false;
        if (f->kind == FieldKind::Text && f->width != f->max + 1)
            return false;
        next += f->width;
    }
    return next == recordSize;
}

} // namespace kvt
