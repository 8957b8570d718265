/*
 * Moves the dialler's settings between the store, the options dialog and one settings struct.
 * Reading starts from the struct's defaults and replaces only the values the store holds, while
 * writing puts out every value. Dialog text goes through a strict integer parser that throws, so a
 * bad entry yields no settings at all.
 */
#include "link/DialerSettings.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace kvt {

namespace {

constexpr std::string_view kRetries = "Retries";
constexpr std::string_view kRetryWait = "RetryWait";

// Indexed by the numeric value of AbortOn, so the order here must follow that enumeration: entry 1
// belongs to Busy.
constexpr std::array<std::string_view, kAbortOptionCount> kAbortValueNames = {
    "AbortOnVoice", "AbortOnBusy", "AbortOnNoCarrier", "AbortOnNoDialTone", "AbortOnError",
};

int32_t integerFromText(std::string_view text)
{
    // The untrimmed text is kept for the error message; only this view is shortened.
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Requiring the parse to end at the last character refuses "12x", which from_chars alone would
    // read as 12. Blank text and values beyond 32 bits throw too.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

} // namespace

DialerSettings readDialerKey(const SettingsStore& store)
{
    DialerSettings s;
    if (auto v = store.readInteger(kDialerKey, kRetries))
        s.maxDialTries = *v;
    if (auto v = store.readInteger(kDialerKey, kRetryWait))
        s.retryWaitSeconds = *v;
    // Each option is set exactly when its value reads true (missing: its default).
    for (size_t i = 0; i < kAbortOptionCount; ++i)
        s.abortOn[i] = store.readBool(kDialerKey, kAbortValueNames[i]).value_or(s.abortOn[i]);
    return s;
}

void writeDialerKey(SettingsStore& store, const DialerSettings& s)
{
    store.writeInteger(kDialerKey, kRetries, s.maxDialTries);
    store.writeInteger(kDialerKey, kRetryWait, s.retryWaitSeconds);
    for (size_t i = 0; i < kAbortOptionCount; ++i)
        store.writeBool(kDialerKey, kAbortValueNames[i], s.abortOn[i]);
}

DialerSettings dialerSettingsFromDialog(std::string_view maxRetries, std::string_view timeBetweenRetries,
                                        const AbortOptions& boxes)
{
    DialerSettings s;
    // Parsed first, so when both texts are bad the exception quotes this one.
    s.maxDialTries = integerFromText(maxRetries);
    s.retryWaitSeconds = integerFromText(timeBetweenRetries);
    s.abortOn = boxes;
    return s;
}

} // namespace kvt
