#pragma once
// The guard time around the Hayes escape ("+++"): a modem takes the escape only after a stretch
// of silence on its serial input (register S12, in fiftieths of a second, 1 s unless set) and
// with the same silence after it; otherwise "+++" and what follows are passed on as data.

#include "link/ModemCommand.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kvt {

inline constexpr int32_t kDefaultEscapeGuardMilliseconds = 1000;

// The guard time that the configuration string sets with "S12=n", else the default.
int32_t escapeGuardMilliseconds(std::string_view configCmd);

// Ticks of silence to count so that at least `milliseconds` have passed on the modem's side:
// the count starts at a tick that may come just after the last byte, and the tick timer may
// come a little early, so one tick is added for each.
int32_t escapeGuardTicks(int32_t milliseconds);

// Ticks that `bytes` take on the line at the baud (10 bits each), rounded up.
int32_t lineTicks(size_t bytes, int32_t baud);

// The hang-up command as it must go out on a call: a pause first for whatever part of the guard
// time has not passed in silence yet, and the pause that follows the escape made at least the
// guard time once the escape has left the line at the baud.
ModemCommand guardEscape(ModemCommand hangup, int32_t guardTicks, int32_t silentTicks, int32_t baud);

} // namespace kvt
