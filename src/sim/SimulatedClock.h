#pragma once
// The simulated panel's real-time clock: it starts from a time the caller gives and runs on
// ticks of 55 ms. The clock command sets it and its daylight-saving rules.

#include "monitor/ClockRecord.h"

#include <array>
#include <cstdint>
#include <span>

namespace kvt {

class SimulatedClock {
public:
    explicit SimulatedClock(const LocalDateTime& start);

    void tick();
    LocalDateTime now() const;

    // The panel's clock as its `R` reply carries it.
    ClockRecord record() const;
    // A clock record from the program. Refused (false, nothing changed) when shorter than a
    // record or when its date or time does not exist.
    bool set(std::span<const uint8_t> record);

private:
    int64_t seconds_ = 0;      // since 1970-01-01 00:00 of the panel's own (local) time
    int32_t milliseconds_ = 0; // within the second
    std::array<uint8_t, clockrec::kSize - clockrec::kDaylightStartOffset> rules_{};
};

} // namespace kvt
