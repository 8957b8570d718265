#pragma once
// Runs of consecutive one-byte flags in a record, packed into the bits of one image byte
// (bit i = the flag at the run's first offset + skip + i).

#include "model/FieldDef.h"
#include "model/Record.h"

#include <cassert>
#include <cstdint>

namespace kvt::image {

inline uint8_t packFlags(ConstRecord record, const FieldDef& first, unsigned count, unsigned skip = 0)
{
    assert(count <= 8);
    uint8_t bits = 0;
    for (unsigned i = 0; i < count; ++i)
        if (record.bytes()[first.offset + skip + i] != 0)
            bits |= static_cast<uint8_t>(1u << i);
    return bits;
}

inline void unpackFlags(Record record, const FieldDef& first, unsigned count, uint8_t bits, unsigned skip = 0)
{
    assert(count <= 8);
    for (unsigned i = 0; i < count; ++i)
        record.bytes()[first.offset + skip + i] = (bits >> i) & 1u;
}

} // namespace kvt::image
