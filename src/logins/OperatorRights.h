#pragma once
// Read-only view of an operator's `Rights`: 32 one-byte flags, right n at index n, non-zero
// meaning granted. The login table (logins/OperatorLogin) owns the flags; the live windows only
// ask about them.

#include "logins/Right.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kvt {

class OperatorRights {
public:
    static constexpr size_t kFlagCount = kRightsFlagCount;

    OperatorRights() = default;
    // Flags beyond the 32 are ignored; missing ones count as not granted.
    explicit OperatorRights(std::span<const uint8_t> flags)
    {
        for (size_t n = 0; n < flags.size() && n < kFlagCount; ++n)
            granted_[n] = flags[n] != 0;
    }

    bool has(Right right) const { return granted_[static_cast<size_t>(right)]; }

private:
    std::array<bool, kFlagCount> granted_{};
};

} // namespace kvt
