/*
 * Splits the reply into parallel arrays of key codes and keypad numbers, then walks them as a ring
 * to make display lines and aligns a heading with their key names.
 */
#include "monitor/KeyHistory.h"

#include "monitor/KeypadRecordLayout.h"
#include "util/FormatError.h"

namespace kvt {

KeyHistory decodeKeyHistory(std::span<const uint8_t> reply)
{
    using namespace keyhistory;
    if (reply.size() < kSize)
        throw FormatError("the key history reply has " + std::to_string(reply.size()) + " bytes instead of " +
                          std::to_string(kSize));
    KeyHistory history;
    history.start = reply[kStartOffset];
    for (size_t i = 0; i < kEntryCount; ++i) {
        history.keyCodes[i] = reply[kKeyCodesOffset + i];
        history.keypads[i] = reply[kKeypadsOffset + i];
    }
    return history;
}

std::array<std::string, 16> keyHistoryLines(const KeyHistory& history, const KeypadTexts& texts)
{
    std::array<std::string, 16> lines;
    for (size_t line = 0; line < lines.size(); ++line) {
        const size_t entry = (history.start + line) % keyhistory::kEntryCount;
        if (history.keypads[entry] == 0)
            continue;
        lines[line] =
            std::to_string(history.keypads[entry]) + std::string(13, ' ') + texts.keyName(history.keyCodes[entry]);
    }
    return lines;
}

std::string keyHistoryHeading(std::string_view heading)
{
    const size_t lastWord = heading.find_last_of(' ');
    const size_t firstEnd = heading.find_last_not_of(' ', lastWord);
    // No blank, nothing before the last blank, or a trailing blank leaves no two parts to align.
    if (lastWord == std::string_view::npos || firstEnd == std::string_view::npos || lastWord + 1 == heading.size())
        return std::string(heading);
    const std::string_view first = heading.substr(0, firstEnd + 1);
    // "Keypad" has 6 characters and gets 8 blanks, reaching column 14; a first part of 13 or more
    // gets one.
    const size_t blanks = first.size() + 1 < kKeyNameColumn ? kKeyNameColumn - first.size() : 1;
    return std::string(first) + std::string(blanks, ' ') + std::string(heading.substr(lastWord + 1));
}

} // namespace kvt
