#pragma once
// A PA message reference's play mode as the three check boxes "Low Volume", "Repeat" and
// "Siren" that every editor of a PaMessage shows.

#include <cstdint>

namespace kvt {

struct PaModeBoxes {
    bool lowVolume = false;
    bool repeat = false;
    bool siren = false;

    friend bool operator==(const PaModeBoxes&, const PaModeBoxes&) = default;
};

// Mode 0 to 4 to the boxes; any other mode ticks none.
PaModeBoxes boxesOfMode(uint8_t mode);
// The boxes to the mode: Siren wins whatever the other two show.
uint8_t modeOfBoxes(const PaModeBoxes& boxes);

// The marks of the messages window, which reads any mode: "Low Vol" when the mode is odd,
// "Repeat" above 1, "Siren" above 3.
PaModeBoxes marksOfMode(uint8_t mode);

} // namespace kvt
