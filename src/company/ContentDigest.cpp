/*
 * Folds bytes into a running 128-bit state and prints it as hexadecimal; the adding calls return
 * the object so that they chain, and hex leaves the state unchanged.
 */
#include "company/ContentDigest.h"

namespace kvt {
namespace {

// 2^88 + 2^8 + 0x3b, the 128-bit FNV prime.
constexpr unsigned __int128 kPrime = (static_cast<unsigned __int128>(1) << 88) | 0x13b;

} // namespace

ContentDigest& ContentDigest::add(std::span<const uint8_t> bytes)
{
    for (const uint8_t byte : bytes) {
        state_ ^= byte;
        // Unsigned overflow wraps, which is the reduction modulo 2^128 that FNV needs.
        state_ *= kPrime;
    }
    return *this;
}

ContentDigest& ContentDigest::add(const std::string& text)
{
    return add(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

ContentDigest& ContentDigest::separator()
{
    // 0xFF does not occur in valid UTF-8, so such text cannot imitate the marker.
    const uint8_t marker[] = {0xFF, 0x00, 0xFF};
    return add(marker);
}

std::string ContentDigest::hex() const
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    unsigned __int128 value = state_;
    // Filled from the right, so leading zeros stay.
    for (int i = 31; i >= 0; --i) {
        text[static_cast<size_t>(i)] = kDigits[static_cast<unsigned>(value & 0xF)];
        value >>= 4;
    }
    return text;
}

std::string digestOf(std::span<const uint8_t> bytes) { return ContentDigest().add(bytes).hex(); }

} // namespace kvt
