#pragma once
// The bytes of a frame that give the security code away, so that a line trace can mask them:
// the digits of the security-code command, the code in the identify reply, and each frame's FCS.

#include "link/FrameLayout.h"
#include "link/LineTrace.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvt {

std::vector<ByteRange> secretBytes(frame::Direction direction, uint8_t command, size_t frameSize);

} // namespace kvt
