#pragma once
// The panel keeps years as two digits in a window that starts in 1990: 90 to 99 are the
// 1990s, 0 to 89 are 2000 to 2089. Event dates and the panel's clock share this window.

namespace kvt {

inline constexpr unsigned kPanelYearWindowStart = 90;

// Values above 99 cannot come from a sound panel; they continue the 1900-based count
// (100 is 2000) so that every byte still gives a definite year.
constexpr int expandPanelYear(unsigned twoDigits)
{
    return static_cast<int>(twoDigits) + (twoDigits < kPanelYearWindowStart ? 2000 : 1900);
}

static_assert(expandPanelYear(90) == 1990);
static_assert(expandPanelYear(99) == 1999);
static_assert(expandPanelYear(0) == 2000);
static_assert(expandPanelYear(89) == 2089);

} // namespace kvt
