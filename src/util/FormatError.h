#pragma once
#include <stdexcept>
#include <string>

namespace kvt {

// Raised when outside data (a file, a stream, a reply) does not have the expected layout.
// The message says what was wrong; callers show it and keep what they had.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace kvt
