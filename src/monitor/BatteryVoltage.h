#pragma once
// The battery voltage that the panel reports in twelfths of a volt, shown in the format
// "##.00": hundredths always, the whole volts only when there are any (".92" below 1 V).

#include <cstdint>
#include <string>
#include <string_view>

namespace kvt {

// Rounded to the nearest hundredth; twelfths never fall on a half hundredth.
unsigned batteryHundredths(uint8_t twelfths);
std::string formatBatteryVoltage(uint8_t twelfths);
// The label under the heartbeat: the caption ("Battery Voltage"), one space, the voltage.
std::string batteryLabel(std::string_view caption, uint8_t twelfths);

} // namespace kvt
