#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace kvt {

inline constexpr size_t kImageBlockCount = 5;
// The panel's security code has at most eight decimal digits.
inline constexpr uint32_t kSecurityCodeMax = 99999999;
using BlockChecks = std::array<uint16_t, kImageBlockCount>;

// The site's own fields that travel with its configuration: the block check values the
// encoder last computed, the panel's security code, the location and the panel's phone number.
struct SiteDetails {
    BlockChecks blockChecks{};
    uint32_t securityCode = 0;
    std::string location;
    std::string phone;

    friend bool operator==(const SiteDetails&, const SiteDetails&) = default;
};

// "XXXX XXXX XXXX XXXX XXXX": four upper-case hexadecimal digits per block, block 1 first.
std::string formatBlockChecks(const BlockChecks& checks);

} // namespace kvt
