#pragma once
// The week chart of time zones: which 20-minute slots of a day a time zone is active in, and the
// lines that draw it (on the picker and on the time-zone editor).

#include "model/Record.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kvt {

inline constexpr int kSlotsPerDay = 72;
inline constexpr int kSlotSeconds = 1200;
inline constexpr int kDaysPerWeek = 7;

struct ChartLine {
    int x1, y1, x2, y2;
    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// What the chart needs of a time zone (from the record, or from what the editor shows).
struct DaySchedule {
    std::array<bool, kDaysPerWeek> days{}; // Sunday first
    int64_t start = 0;                     // seconds since midnight
    int64_t end = 0;
    bool inverted = false;
};

// Slot p is active when its first second s = p x 1200 has start <= s < end, or the opposite
// when the time zone is inverted.
bool slotActive(int slot, const DaySchedule& schedule);
DaySchedule scheduleOf(ConstRecord timeZone);

// Left edge of day d's column (Sunday = 0) and the day separators.
int dayColumnLeft(int day);

// The picker's chart (area from (6, 76) to (517, 132)): separators, then for each ticked time
// zone and each of its days a base line at y = 124 and a line from 124 to 84 per active slot.
std::vector<ChartLine> pickerChart(const std::vector<DaySchedule>& tickedZones);
// The editor's chart on an image `height` high: separators over the whole height, the base
// line at height - 8, and a line from height - 8 to 8 per active slot of each ticked day.
std::vector<ChartLine> editorChart(const DaySchedule& schedule, int height);

} // namespace kvt
