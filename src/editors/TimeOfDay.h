#pragma once
// Times of day as the time fields show them: hours and minutes, stored as seconds since midnight.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvt {

inline constexpr int64_t kSecondsPerDay = 86400;

// "hh:mm" of a stored time; the seconds are not shown.
std::string formatTimeOfDay(int64_t seconds);
// "hh:mm" (hours 0 to 23, minutes 0 to 59) to hours x 3600 + minutes x 60.
std::optional<int64_t> parseTimeOfDay(std::string_view text);

// The value to store for a shown time: the stored value itself while the field still shows its
// minute, so that a time read back from the panel with 59 seconds survives an untouched editor.
int64_t storedTimeOfDay(int64_t shownSeconds, int64_t storedSeconds);

} // namespace kvt
