/*
 * Turns a count of twelfths of a volt into display text with integer arithmetic only.
 */
#include "monitor/BatteryVoltage.h"

namespace kvt {

// Adding half the divisor before dividing rounds to nearest: 11 twelfths give 1106 / 12 = 92,
// shown as ".92".
unsigned batteryHundredths(uint8_t twelfths) { return (twelfths * 100u + 6u) / 12u; }

std::string formatBatteryVoltage(uint8_t twelfths)
{
    const unsigned hundredths = batteryHundredths(twelfths);
    const unsigned volts = hundredths / 100;
    const unsigned fraction = hundredths % 100;
    std::string text = volts == 0 ? std::string() : std::to_string(volts);
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

std::string batteryLabel(std::string_view caption, uint8_t twelfths)
{
    return std::string(caption) + ' ' + formatBatteryVoltage(twelfths);
}

} // namespace kvt
