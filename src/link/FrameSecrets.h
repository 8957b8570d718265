#pragma once
#include "link/FrameLayout.h"
#include "link/LineTrace.h"

#include <array>
#include <cstddef>

namespace kvt {

// The bytes of a whole frame that give a secret away when the secret is `length` bytes of its
// data field from `dataOffset`: those bytes, and the FCS, which is computed over them and would
// narrow the secret down to a few guesses.
inline std::array<ByteRange, 2> frameSecretRanges(size_t frameSize, size_t dataOffset, size_t length)
{
    const size_t fcsOffset = frameSize >= frame::kFcsSize ? frameSize - frame::kFcsSize : 0;
    return {{{frame::kDataOffset + dataOffset, length}, {fcsOffset, frame::kFcsSize}}};
}

} // namespace kvt
