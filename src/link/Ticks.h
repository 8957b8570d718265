#pragma once
// Time in the link is counted in ticks of 55 ms (18.2 a second) that arrive from outside.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kvt {

inline constexpr int32_t kTickMilliseconds = 55;

// Whole seconds as ticks, rounded to the nearest tick; negative seconds count as none.
constexpr int32_t secondsToTicks(int64_t seconds)
{
    constexpr int64_t kTicksPerTenSeconds = 182;
    constexpr int64_t kMaxSeconds = std::numeric_limits<int32_t>::max() / kTicksPerTenSeconds;
    const int64_t s = std::clamp<int64_t>(seconds, 0, kMaxSeconds);
    return static_cast<int32_t>((s * kTicksPerTenSeconds + 5) / 10);
}

static_assert(secondsToTicks(5) == 91);
static_assert(secondsToTicks(60) == 1092);
static_assert(secondsToTicks(-1) == 0);

} // namespace kvt
