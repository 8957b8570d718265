#pragma once
// A Hayes command string as the modem gets it: runs of bytes with pauses between them.
// "^M" is a carriage return (generally '^' and a letter or one of "@[\]^_" is that control
// character); "~" is a pause of half a second. A '^' that starts no such pair is sent as it is.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

// Ticks of one "~" (half a second at 55 ms a tick).
inline constexpr int32_t kModemPauseTicks = 9;

struct ModemCommandStep {
    std::string send;       // bytes to write, or empty for a pause
    int32_t pauseTicks = 0; // ticks to wait before the next step

    bool operator==(const ModemCommandStep&) const = default;
};

using ModemCommand = std::vector<ModemCommandStep>;

ModemCommand parseModemCommand(std::string_view text);

// Appends text that must reach the modem exactly as typed (a phone number): no '^' or '~' is
// interpreted, and control characters are dropped, so that a number can only ever be dialled and
// never end the dial command or start another one.
void appendLiteral(ModemCommand& command, std::string_view text);

// The dial command: dial string, the number taken literally, dial suffix.
ModemCommand dialCommand(std::string_view dialCmd, std::string_view number, std::string_view dialSuffix);

} // namespace kvt
