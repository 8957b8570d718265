/*
 * Collects bytes until a line ending, so "\r\nOK\r\n" yields "OK" once, at the second carriage
 * return.
 */
#include "link/ModemLineReader.h"

namespace kvt {

std::optional<std::string> ModemLineReader::take(uint8_t byte)
{
    if (byte == '\r' || byte == '\n') {
        if (line_.empty())
            return std::nullopt;
        std::string done;
        // Swapping also leaves line_ empty for the next line.
        done.swap(line_);
        return done;
    }
    if (line_.size() < kMaxLine)
        line_.push_back(static_cast<char>(byte));
    return std::nullopt;
}

} // namespace kvt
