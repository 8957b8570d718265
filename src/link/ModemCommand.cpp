/*
 * Turns command text into steps that each send bytes and then pause. Parsed and literal text both
 * extend the last step through the same two helpers, so "ATH~~X" becomes "ATH" with 18 ticks, then
 * "X" with none.
 */
#include "link/ModemCommand.h"

namespace kvt {

namespace {

void appendByte(ModemCommand& command, char c)
{
    // A step's pause follows its bytes, so a byte after a pause needs a new step; in the old one
    // it would go out before the pause.
    if (command.empty() || command.back().pauseTicks != 0)
        command.push_back({});
    command.back().send.push_back(c);
}

void appendPause(ModemCommand& command)
{
    if (command.empty())
        command.push_back({});
    command.back().pauseTicks += kModemPauseTicks;
}

bool isControlLetter(char c) { return (c >= '@' && c <= '_') || (c >= 'a' && c <= 'z'); }

} // namespace

ModemCommand parseModemCommand(std::string_view text)
{
    ModemCommand command;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '~') {
            appendPause(command);
        } else if (c == '^' && i + 1 < text.size() && isControlLetter(text[i + 1])) {
            // Keeping five bits makes case irrelevant: 'M' (0x4D) and 'm' (0x6D) both give 0x0D.
            appendByte(command, static_cast<char>(text[++i] & 0x1F));
        } else {
            appendByte(command, c);
        }
    }
    return command;
}

void appendLiteral(ModemCommand& command, std::string_view text)
{
    for (char c : text) {
        const auto u = static_cast<uint8_t>(c);
        if (u >= 0x20 && u != 0x7F)
            appendByte(command, c);
    }
}

ModemCommand dialCommand(std::string_view dialCmd, std::string_view number, std::string_view dialSuffix)
{
    ModemCommand command = parseModemCommand(dialCmd);
    appendLiteral(command, number);
    for (auto& step : parseModemCommand(dialSuffix)) {
        // With no pause in between, the suffix joins the number's step, so "ATDT", "5551" and "^M"
        // go out in one write.
        if (!command.empty() && command.back().pauseTicks == 0) {
            command.back().send += step.send;
            command.back().pauseTicks = step.pauseTicks;
        } else {
            command.push_back(std::move(step));
        }
    }
    return command;
}

} // namespace kvt
