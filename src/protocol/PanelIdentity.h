#pragma once
// The panel's answer to the identify command. Data field, 16-bit values low byte first:
//
//   0..1    firmware version in hundredths (620 means 6.20)
//   2       panel type; only 6 is supported
//   3..4    image address: panel address of image offset 0
//   5..6    image length in bytes
//   7..8    event buffer address
//   9       modem standard: non-zero V.21, zero Bell 103
//   10..19  the panel's five block check values
//   20..27  the panel's security code as digits (SecurityCode.h)

#include "model/SiteDetails.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kvt {

namespace identify {

inline constexpr size_t kVersionOffset = 0;
inline constexpr size_t kTypeOffset = 2;
inline constexpr size_t kImageAddressOffset = 3;
inline constexpr size_t kImageLengthOffset = 5;
inline constexpr size_t kEventAddressOffset = 7;
inline constexpr size_t kModemStandardOffset = 9;
inline constexpr size_t kChecksOffset = 10;
inline constexpr size_t kCodeOffset = 20;
inline constexpr size_t kSize = 28;

inline constexpr uint8_t kSupportedPanelType = 6;

static_assert(kChecksOffset + 2 * kImageBlockCount == kCodeOffset);
static_assert(kCodeOffset + 8 == kSize);

} // namespace identify

struct PanelIdentity {
    uint16_t version = 0;
    uint8_t type = 0;
    uint16_t imageAddress = 0;
    uint16_t imageLength = 0;
    uint16_t eventAddress = 0;
    uint8_t modemStandard = 0;
    BlockChecks checks{};
    uint32_t securityCode = 0;

    bool v21() const { return modemStandard != 0; }
    bool operator==(const PanelIdentity&) const = default;
};

// Refuses, with ProtocolFault, a data field shorter than 28 bytes; bytes beyond are not read.
PanelIdentity decodePanelIdentity(std::span<const uint8_t> data);
// The 28 data bytes of the reply (for the simulated panel).
std::vector<uint8_t> encodePanelIdentity(const PanelIdentity& identity);

// The version in hundredths as the main window shows it, in the format "##.00": 620 gives
// "6.20", 1234 "12.34" and 5 ".05" (no digit before the point for versions below 1.00).
std::string formatPanelVersion(uint16_t hundredths);

} // namespace kvt
