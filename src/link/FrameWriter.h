#pragma once
#include "link/Frame.h"
#include "link/FrameLayout.h"

#include <cstdint>
#include <vector>

namespace kvt {

// The complete bytes of a frame, FCS included, ready for one block write to the port.
// Throws std::invalid_argument when the data field is longer than a frame can carry.
std::vector<uint8_t> buildFrame(const Frame& frame, frame::Direction direction = frame::Direction::ToPanel);

} // namespace kvt
