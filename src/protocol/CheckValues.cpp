/*
 * Converts check values to and from message bytes, two bytes per block starting at `at`.
 */
#include "protocol/CheckValues.h"

#include "protocol/ProtocolFault.h"
#include "util/LittleEndian.h"

#include <string>

namespace kvt {

BlockChecks readCheckValues(std::span<const uint8_t> bytes, size_t at)
{
    // The first test keeps the unsigned subtraction from wrapping: with 8 bytes and `at` 10, the
    // difference would be huge and seem long enough.
    if (bytes.size() < at || bytes.size() - at < kCheckValuesSize)
        throw ProtocolFault("the check values need " + std::to_string(kCheckValuesSize) + " bytes, the reply has " +
                            std::to_string(bytes.size() > at ? bytes.size() - at : 0));
    BlockChecks checks{};
    for (size_t b = 0; b < checks.size(); ++b)
        checks[b] = readU16(bytes, at + 2 * b);
    return checks;
}

void writeCheckValues(std::span<uint8_t> bytes, size_t at, const BlockChecks& checks)
{
    for (size_t b = 0; b < checks.size(); ++b)
        writeU16(bytes, at + 2 * b, checks[b]);
}

} // namespace kvt
