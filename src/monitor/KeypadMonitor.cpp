/*
 * Keeps the chosen keypad and derives from it whether a status request follows a history reply.
 */
#include "monitor/KeypadMonitor.h"

#include <stdexcept>
#include <string>

namespace kvt {

bool KeypadMonitor::select(unsigned position)
{
    // Checked before storing, so a refused position leaves the earlier choice unchanged.
    if (position > kLastKeypad)
        throw std::out_of_range("there is no keypad " + std::to_string(position) + " to monitor");
    selected_ = static_cast<uint8_t>(position);
    return monitoring();
}

std::optional<char> KeypadMonitor::commandAfterHistory() const
{
    if (monitoring())
        return 'K';
    return std::nullopt;
}

} // namespace kvt
