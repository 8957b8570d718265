#pragma once
#include <cstdint>

namespace kvt {

// A reference to one of the panel's 50 spoken PA messages: number 0 (none) or 1 to 50,
// and how it is played (0 to 4).
struct PaMessage {
    uint8_t number = 0;
    uint8_t mode = 0;

    friend bool operator==(const PaMessage&, const PaMessage&) = default;
};

inline constexpr int kPaMessageCount = 50;
inline constexpr int kPaModeCount = 5;

} // namespace kvt
