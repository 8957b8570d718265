/*
 * Works out how long the line must stay silent around the modem escape and fits those waits into a
 * hang-up command. The guard time is read from the configuration string in milliseconds, turned
 * into ticks, then combined with the silence already counted and the time the escape needs on the
 * line.
 */
#include "link/EscapeGuard.h"

#include "link/Ticks.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace kvt {

namespace {

constexpr int32_t kMillisecondsPerS12Unit = 20;
constexpr int32_t kMaxS12 = 255;
constexpr std::string_view kS12 = "S12=";

// The prefix must be in upper case, as only the text is converted, and `at` must not lie past the
// end of the text.
bool startsWithNoCase(std::string_view text, size_t at, std::string_view prefix)
{
    if (text.size() - at < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[at + i])) != prefix[i])
            return false;
    return true;
}

} // namespace

// The last setting wins, as it would in the modem; a value without digits or out of range is
// one the modem refuses, so the guard stays as it was.
int32_t escapeGuardMilliseconds(std::string_view configCmd)
{
    int32_t guard = kDefaultEscapeGuardMilliseconds;
    for (size_t at = 0; at < configCmd.size(); ++at) {
        if (!startsWithNoCase(configCmd, at, kS12))
            continue;
        size_t i = at + kS12.size();
        int32_t value = 0;
        bool digits = false;
        // Stopping once the value passes 255 keeps a long run of digits from overflowing;
        // "S12=300" ends at 300 and is then ignored.
        while (i < configCmd.size() && std::isdigit(static_cast<unsigned char>(configCmd[i])) && value <= kMaxS12) {
            value = value * 10 + (configCmd[i++] - '0');
            digits = true;
        }
        if (digits && value <= kMaxS12)
            guard = value * kMillisecondsPerS12Unit;
    }
    return guard;
}

int32_t escapeGuardTicks(int32_t milliseconds)
{
    if (milliseconds <= 0)
        return 0;
    // Rounded up, plus the two spare ticks: with 55 ms ticks, 1000 ms gives 19 + 2 = 21.
    return (milliseconds + kTickMilliseconds - 1) / kTickMilliseconds + 2;
}

int32_t lineTicks(size_t bytes, int32_t baud)
{
    if (baud <= 0 || bytes == 0)
        return 0;
    constexpr int64_t kBitsPerByte = 10;
    // Computed in 64 bits and rounded up: 3 bytes at 300 baud take 100 ms, which is 2 ticks of 55
    // ms.
    const int64_t milliseconds = (static_cast<int64_t>(bytes) * kBitsPerByte * 1000 + baud - 1) / baud;
    const int64_t ticks = (milliseconds + kTickMilliseconds - 1) / kTickMilliseconds;
    return static_cast<int32_t>(std::min<int64_t>(ticks, std::numeric_limits<int32_t>::max()));
}

ModemCommand guardEscape(ModemCommand hangup, int32_t guardTicks, int32_t silentTicks, int32_t baud)
{
    // The first step that sends something is taken as the escape.
    const auto escape =
        std::find_if(hangup.begin(), hangup.end(), [](const ModemCommandStep& s) { return !s.send.empty(); });
    // A step without a pause keeps none; a longer pause is never shortened.
    if (escape != hangup.end() && escape->pauseTicks > 0 && guardTicks > 0)
        escape->pauseTicks = std::max(escape->pauseTicks, guardTicks + lineTicks(escape->send.size(), baud));
    const int64_t wait = static_cast<int64_t>(guardTicks) - silentTicks;
    // Inserted last, because inserting invalidates the iterator used above. With 21 guard ticks
    // and 5 already silent, 16 remain.
    if (wait > 0)
        hangup.insert(hangup.begin(), ModemCommandStep{{}, static_cast<int32_t>(wait)});
    return hangup;
}

} // namespace kvt
