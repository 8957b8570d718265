#pragma once
#include <stdexcept>
#include <string>

namespace kvt {

// A reply that the protocol cannot take as it stands: too short for its layout, or carrying a
// length that would move a cursor past its buffer. The connection ends with this reason.
class ProtocolFault : public std::runtime_error {
public:
    explicit ProtocolFault(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace kvt
