#pragma once
#include "monitor/ClockRecord.h"

namespace kvt {

// This computer's local date and time, as the clock command sends it to the panel.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime now() const = 0;
};

} // namespace kvt
