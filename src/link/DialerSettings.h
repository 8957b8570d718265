#pragma once
// The dialler's retry settings and abort options, as kept under the Dialer key.

#include "util/SettingsStore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kvt {

inline constexpr std::string_view kDialerKey = "Software\\Security\\Dialer";

// Modem answers to a dial attempt that may end dialling at once instead of being retried.
enum class AbortOn : uint8_t {
    Voice = 0,
    Busy = 1,
    NoCarrier = 2,
    NoDialTone = 3,
    Error = 4,
};
inline constexpr size_t kAbortOptionCount = 5;

using AbortOptions = std::array<bool, kAbortOptionCount>;

struct DialerSettings {
    int32_t maxDialTries = 10;
    int32_t retryWaitSeconds = 5;
    AbortOptions abortOn = {false, false, false, true, true};

    bool aborts(AbortOn answer) const { return abortOn[static_cast<size_t>(answer)]; }
    bool operator==(const DialerSettings&) const = default;
};

DialerSettings readDialerKey(const SettingsStore& store);
void writeDialerKey(SettingsStore& store, const DialerSettings& settings);

// The Dialling Options dialog's Done: both texts must be whole numbers, else
// std::invalid_argument with the standard conversion message ("'x' is not a valid integer value").
DialerSettings dialerSettingsFromDialog(std::string_view maxRetries, std::string_view timeBetweenRetries,
                                        const AbortOptions& boxes);

} // namespace kvt
