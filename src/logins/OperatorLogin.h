#pragma once
// One operator login (`OperatorLogin`): the login name, the hash of its password (only the hash
// is kept) and its `Rights` flags.

#include "logins/Right.h"

#include <cstdint>
#include <string>

namespace kvt {

struct OperatorLogin {
    // Names and headings hold at most this many characters.
    static constexpr std::size_t kNameMax = 100;

    std::string name;
    std::uint16_t passwordHash = 0;
    RightsFlags Rights{};

    bool has(Right right) const { return Rights[indexOf(right)] != 0; }
    bool has(std::size_t n) const { return n < Rights.size() && Rights[n] != 0; }

    friend bool operator==(const OperatorLogin&, const OperatorLogin&) = default;
};

} // namespace kvt
