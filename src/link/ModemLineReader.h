#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kvt {

// Gathers the modem's answers into lines: a carriage return or line feed ends a line, empty lines
// are skipped, and a line never grows past kMaxLine characters (the rest of it is dropped).
class ModemLineReader {
public:
    static constexpr size_t kMaxLine = 255;

    // The completed line, if this byte ended one.
    std::optional<std::string> take(uint8_t byte);
    void clear() { line_.clear(); }

private:
    std::string line_;
};

} // namespace kvt
