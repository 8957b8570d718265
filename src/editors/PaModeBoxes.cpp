/*
 * Converts play modes to check boxes and back, and reads them by plain arithmetic for the messages
 * window.
 */
#include "editors/PaModeBoxes.h"

namespace kvt {

PaModeBoxes boxesOfMode(uint8_t mode)
{
    switch (mode) {
    case 1: return {true, false, false};
    case 2: return {false, true, false};
    case 3: return {true, true, false};
    case 4: return {false, true, true};
    default: return {};
    }
}

uint8_t modeOfBoxes(const PaModeBoxes& boxes)
{
    if (boxes.siren)
        return 4;
    return static_cast<uint8_t>((boxes.repeat ? 2 : 0) + (boxes.lowVolume ? 1 : 0));
}

// Mode 5 sets all three marks here, but boxesOfMode ticks none for it.
PaModeBoxes marksOfMode(uint8_t mode) { return {mode % 2 == 1, mode > 1, mode > 3}; }

} // namespace kvt
